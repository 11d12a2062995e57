/*
 * Builds the table of level files that the check and editor tests run over: each case holds a
 * file's bytes, the lines `--check --all` should print for it and whether the file passes. Lines
 * and Repeated turn drawn rows into CR LF text, and LevelFileCases builds a new vector on each
 * call, so a test may change its copy freely.
 */
#pragma once

#include <string>
#include <vector>

namespace gemrush {

// Lines of a level file, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line gets CR LF, the last one too, so the text ends with a line break; an empty list
  // gives an empty string.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

inline std::string Repeated(int count, const std::string& line) {
  // count is taken as not negative; zero gives an empty string.
  return Lines(std::vector<std::string>(static_cast<std::size_t>(count), line));
}

// A level file and what --check --all prints for it, "FILE" standing for its path.
// The editor opens each and saves it unedited byte for byte, except that a file of
// LF line ends is saved with CR LF.
struct LevelFileCase {
  // The case's name, used to tell the cases apart.
  const char* Name;
  // The file exactly as written to disk, line ends included, so a bare "\n" or a byte such as 0xE9
  // reaches the checker unchanged.
  std::string Bytes;
  // The printed lines in order; in these cases they run by line, then column, with errors and
  // warnings mixed.
  std::vector<std::string> Expected;
  // True for each case whose lines are warnings only and false for each case with any error, as
  // the cases below show.
  bool Accepted;
};

inline std::vector<LevelFileCase> LevelFileCases() {
  const std::string wide = "#R" + std::string(87, ' ') + "d#";
  // Past the 95th column and line, where the game's grid ends, problems still have
  // their places: 55 spirits from column 125 and an x after them.
  const std::string farLine = "#R d" + std::string(120, ' ') + std::string(55, '>') + "x#";
  return {
      {"Clean", Lines({"#######", "#R e d#", "#eOe$-#", "#######"}), {}, true},
      {"IllegalCharacters",
       Lines({"#####", "#R*d#", "#\td\xe9#", "#####"}),
       {"FILE:2:3: error: Illegal character *", "FILE:3:2: error: Illegal character \\t",
        "FILE:3:4: error: Illegal character \u00e9 (0xE9)"},
       false},
      {"TooWideAtEachLongLine",
       Lines({std::string(90, '#'), wide, std::string(91, '#')}),
       {"FILE:2:91: error: Map too wide", "FILE:3:91: error: Map too wide"},
       false},
      {"TooTall",
       Lines({"#####", "#R d#"}) + Repeated(89, "#   #") + Lines({"#####"}),
       {"FILE:92:1: error: Map too tall"},
       false},
      {"TooManySpirits",
       Lines({std::string(56, '#'), "#R d" + std::string(51, '<') + "#", std::string(56, '#')}),
       {"FILE:2:55: error: Too many spirits (more than 50)"},
       false},
      {"PastTheGameGrid",
       Lines({"#####", farLine}) + Repeated(97, "#   #") + Lines({"# x #"}),
       {"FILE:2:91: error: Map too wide", "FILE:2:175: error: Too many spirits (more than 50)",
        "FILE:2:176: error: Too many spirits (more than 50)", "FILE:2:177: error: Too many spirits (more than 50)",
        "FILE:2:178: error: Too many spirits (more than 50)", "FILE:2:179: error: Too many spirits (more than 50)",
        "FILE:2:180: error: Illegal character x", "FILE:92:1: error: Map too tall",
        "FILE:100:3: error: Illegal character x"},
       false},
      {"NoStartNoDiamond",
       Lines({"#####", "#   #", "#####"}),
       {"FILE: warning: No start: the level has no R", "FILE: warning: No diamond: the level can never be completed"},
       true},
      {"TwoStarts",
       Lines({"#####", "#R d#", "#R  #", "#####"}),
       {"FILE:2:2: warning: Another start follows: the player starts at the last R"},
       true},
      {"TransportersAndDestinations",
       Lines({"###########", "#R1A2C4D D#", "#d#########", "###########"}),
       {"FILE:2:5: warning: Transporter 2 has no destination B",
        "FILE:2:6: warning: Destination C has no transporter 3",
        "FILE:2:8: warning: Destination D comes again later: transporter 4 goes to the last one"},
       true},
      {"WalledIn",
       Lines({"##########", "#R d#d$%-#", "##########"}),
       {"FILE:2:6: warning: Walled in: no way leads to this diamond",
        "FILE:2:7: warning: Walled in: no way leads to this safe",
        "FILE:2:8: warning: Walled in: no way leads to this cage",
        "FILE:2:8: warning: Cage with no spirit in the level to free it",
        "FILE:2:9: warning: Walled in: no way leads to this key"},
       true},
      {"RocksDoNotWallIn", Lines({"#######", "#R OOd#", "#######"}), {}, true},
      {"SafeWithoutKey",
       Lines({"#########", "#R d $ $#", "#########"}),
       {"FILE:2:6: warning: Safe with no key in the level to open it",
        "FILE:2:8: warning: Safe with no key in the level to open it"},
       true},
      {"CageWithoutSpirit",
       Lines({"#######", "#R d %#", "#######"}),
       {"FILE:2:6: warning: Cage with no spirit in the level to free it"},
       true},
      {"MoreCagesThanSpirits",
       Lines({"###########", "#R d >% % %", "###########"}),
       {"FILE:2:9: warning: Cage past the number of spirits: 3 cages, 1 spirit, and a spirit frees one cage at most",
        "FILE:2:11: warning: Cage past the number of spirits: 3 cages, 1 spirit, and a spirit frees one cage at most"},
       true},
      {"UnreachableKey",
       Lines({"########", "#R d$#-#", "########"}),
       {"FILE:2:7: warning: Walled in: no way leads to this key"},
       true},
      {"LfLineEndsAsTheGameReadsThem",
       "#R#\n#d#\n",
       {"FILE:1:4: error: Illegal character \\n", "FILE:1:6: warning: Walled in: no way leads to this diamond",
        "FILE:1:8: error: Illegal character \\n"},
       false},
      {"StrayLineFeedAmongCrLf",
       Lines({"#####", "#Rd\n#", "#####"}),
       {"FILE:2:4: error: Illegal character \\n"},
       false},
      {"AllAtOnce",
       Lines({"###########", "#R\td $ % d#", "#####\xb0#####" + std::string(85, ' ') + "#", "#d#"}),
       {"FILE:2:3: error: Illegal character \\t", "FILE:2:6: warning: Safe with no key in the level to open it",
        "FILE:2:8: warning: Cage with no spirit in the level to free it",
        "FILE:3:6: error: Illegal character \u00b0 (0xB0)", "FILE:3:91: error: Map too wide",
        "FILE:4:2: warning: Walled in: no way leads to this diamond"},
       false},
  };
}

}  // namespace gemrush
