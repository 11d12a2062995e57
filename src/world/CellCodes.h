#pragma once

#include <array>
#include <string_view>

namespace gemrush {

// Cell codes are the level alphabet's characters plus three that only play writes.
inline constexpr char Space = ' ';
inline constexpr char PlayerCell = 'R';
inline constexpr char RockAtRest = 'O';
inline constexpr char RockStarting = '*';  // just started to fall, or lands on a rock
inline constexpr char RockFreeFall = '&';  // fell before and has no rock below
inline constexpr char Diamond = 'd';
inline constexpr char Safe = '$';
inline constexpr char Cage = '%';
inline constexpr char Skull = '@';
inline constexpr char Key = '-';
inline constexpr char SpiritLeft = '<';
inline constexpr char SpiritRight = '>';

// A set of cell codes, looked up by the code's byte value.
class CodeSet {
 public:
  constexpr explicit CodeSet(std::string_view codes) {
    for (char code : codes) member_[static_cast<unsigned char>(code)] = true;
  }
  constexpr bool Contains(char code) const { return member_[static_cast<unsigned char>(code)]; }

 private:
  std::array<bool, 256> member_{};
};

// The 36 characters a level text may hold.
inline constexpr CodeSet LevelAlphabet{" #{}=()efdO$%@-123456789ABCDEFGHI<>R"};

inline constexpr CodeSet Rocks{"O*&"};

// A rock resting on one of these rolls off it to that side.
inline constexpr CodeSet RollBaseLeft{"(-@Od{"};
inline constexpr CodeSet RollBaseRight{")-@Od}"};

// Cells the player can never step into (rocks are pushed or block, see CanMove).
inline constexpr CodeSet BlocksPlayer{"#$%&()*=O{}"};

// Cells a spirit may not enter.
inline constexpr CodeSet BlocksSpirit{"#$&()*-123456789=@Od{}"};

inline constexpr bool IsTransporter(char code) { return code >= '1' && code <= '9'; }
inline constexpr bool IsDestination(char code) { return code >= 'A' && code <= 'I'; }
inline constexpr int TransporterNumber(char code) { return code - '0'; }
inline constexpr int DestinationNumber(char code) { return code - 'A' + 1; }

}  // namespace gemrush
