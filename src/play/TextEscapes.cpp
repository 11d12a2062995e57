#include "play/TextEscapes.h"

#include <cstdio>

namespace gemrush {

namespace {

// The well-formed UTF-8 byte sequences: the lead byte fixes the length and narrows
// the second byte, which rules out overlong forms, surrogates and code points past
// U+10FFFF; every further byte is 80..BF.
struct Utf8Form {
  unsigned char LeadFirst;
  unsigned char LeadLast;
  std::size_t Length;
  unsigned char SecondLow;
  unsigned char SecondHigh;
};

constexpr Utf8Form Utf8Forms[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

constexpr unsigned char Delete = 0x7F;
constexpr unsigned char ContinuationLow = 0x80;
constexpr unsigned char ContinuationHigh = 0xBF;

unsigned char ByteAt(std::string_view text, std::size_t position) { return static_cast<unsigned char>(text[position]); }

enum class PieceKind { Printable, Control, NotUtf8 };

// One piece of a text: a whole character, or a byte that starts none. `Code` is the
// code point of a control character, the value of a byte that is not UTF-8, and the
// byte itself for a printable ASCII character.
struct Piece {
  std::size_t Length;
  PieceKind Kind;
  unsigned Code;
};

constexpr unsigned char C1Lead = 0xC2;
constexpr unsigned LastC1Control = 0x9F;

bool IsC0Control(unsigned code) { return code < 0x20 || code == Delete; }

// Characters that are printable but rearrange or break the line around them: the
// line and paragraph separators, and the controls of bidirectional text, which can
// make a file name read backwards.
bool IsLayoutControl(unsigned code) {
  return code == 0x061C || code == 0x200E || code == 0x200F || code == 0x2028 || code == 0x2029 ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The code point of a well-formed sequence of two or three bytes.
unsigned CodePoint(std::string_view text, std::size_t position, std::size_t length) {
  constexpr unsigned ContinuationBits = 0x3F;
  const unsigned lead = ByteAt(text, position);
  unsigned code = length == 2 ? (lead & 0x1F) : (lead & 0x0F);
  for (std::size_t index = 1; index < length; ++index)
    code = (code << 6) | (ByteAt(text, position + index) & ContinuationBits);
  return code;
}

Piece PieceAt(std::string_view text, std::size_t position) {
  const unsigned char lead = ByteAt(text, position);
  const std::size_t length = Utf8CharacterLength(text, position);
  if (length == 0) return {1, PieceKind::NotUtf8, lead};
  if (length == 1) return {1, IsC0Control(lead) ? PieceKind::Control : PieceKind::Printable, lead};
  // C2 80..C2 9F are the C1 controls, U+0080..U+009F.
  const unsigned second = ByteAt(text, position + 1);
  if (lead == C1Lead && second <= LastC1Control) return {length, PieceKind::Control, second};
  constexpr std::size_t LongestLayoutControl = 3;
  if (length <= LongestLayoutControl) {
    if (const unsigned code = CodePoint(text, position, length); IsLayoutControl(code)) {
      return {length, PieceKind::Control, code};
    }
  }
  return {length, PieceKind::Printable, 0};
}

std::string Hex(const char* format, unsigned code) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, code);
  return escape;
}

// Walks a text piece by piece; `escape` appends a piece's escape and returns true,
// or returns false for a piece that is written as it is.
template <typename Escape>
std::string Escaped(std::string_view text, Escape escape) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const Piece piece = PieceAt(text, position);
    if (!escape(piece, result)) result.append(text, position, piece.Length);
    position += piece.Length;
  }
  return result;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text, std::size_t position) {
  const unsigned char lead = ByteAt(text, position);
  if (lead < ContinuationLow) return 1;
  for (const Utf8Form& form : Utf8Forms) {
    if (lead < form.LeadFirst || lead > form.LeadLast) continue;
    if (text.size() - position < form.Length) return 0;
    const unsigned char second = ByteAt(text, position + 1);
    if (second < form.SecondLow || second > form.SecondHigh) return 0;
    for (std::size_t index = 2; index < form.Length; ++index) {
      const unsigned char next = ByteAt(text, position + index);
      if (next < ContinuationLow || next > ContinuationHigh) return 0;
    }
    return form.Length;
  }
  return 0;
}

std::string OneLine(std::string_view text) {
  return Escaped(text, [](const Piece& piece, std::string& out) {
    if (piece.Kind == PieceKind::Printable) return false;
    switch (piece.Code) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default: out += Hex(piece.Kind == PieceKind::Control && piece.Code > Delete ? "\\u%04x" : "\\x%02x", piece.Code);
    }
    return true;
  });
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  json += Escaped(text, [](const Piece& piece, std::string& out) {
    if (piece.Kind != PieceKind::Printable) {
      out += Hex("\\u%04x", piece.Code);
    } else if (piece.Code == '"' || piece.Code == '\\') {
      (out += '\\') += static_cast<char>(piece.Code);
    } else {
      return false;
    }
    return true;
  });
  return json + '"';
}

}  // namespace gemrush
