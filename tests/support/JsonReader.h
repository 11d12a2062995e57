#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Just enough JSON to take a run report apart: the members of one object and the
// elements of an array, each as the raw text of its value (a string keeps its
// quotes, an array or object its brackets). Not a validator: it trusts nesting and
// only needs to find where each value ends.
namespace json {

inline std::size_t SkipSpace(std::string_view text, std::size_t position) {
  while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) ++position;
  return position;
}

// One past the end of the value that starts at `position`; npos when it is cut short.
inline std::size_t ValueEnd(std::string_view text, std::size_t position) {
  if (position >= text.size()) return std::string_view::npos;
  int depth = 0;
  bool inString = false;
  for (std::size_t at = position; at < text.size(); ++at) {
    const char byte = text[at];
    if (inString) {
      if (byte == '\\') {
        ++at;
      } else if (byte == '"') {
        inString = false;
        if (depth == 0) return at + 1;
      }
      continue;
    }
    if (byte == '"') {
      inString = true;
    } else if (byte == '[' || byte == '{') {
      ++depth;
    } else if (byte == ']' || byte == '}') {
      if (depth == 0) return at;  // the end of the container holding a bare value
      if (--depth == 0) return at + 1;
    } else if (depth == 0 && (byte == ',' || std::isspace(static_cast<unsigned char>(byte)))) {
      return at;
    }
  }
  return depth == 0 && !inString ? text.size() : std::string_view::npos;
}

// The values between `open` and `close` separated by commas, with the name before
// each when `named`. Nothing when the text is not one such container.
inline std::optional<std::vector<std::pair<std::string, std::string>>> Split(std::string_view text, char open,
                                                                             char close, bool named) {
  std::vector<std::pair<std::string, std::string>> parts;
  std::size_t position = SkipSpace(text, 0);
  if (position == text.size() || text[position] != open) return std::nullopt;
  position = SkipSpace(text, position + 1);
  if (position < text.size() && text[position] == close) {
    if (SkipSpace(text, position + 1) != text.size()) return std::nullopt;
    return parts;
  }
  for (;;) {
    std::string name;
    if (named) {
      const std::size_t nameEnd = ValueEnd(text, position);
      if (nameEnd == std::string_view::npos || text[position] != '"') return std::nullopt;
      name = text.substr(position + 1, nameEnd - position - 2);
      position = SkipSpace(text, nameEnd);
      if (position == text.size() || text[position] != ':') return std::nullopt;
      position = SkipSpace(text, position + 1);
    }
    const std::size_t end = ValueEnd(text, position);
    if (end == std::string_view::npos || end == position) return std::nullopt;
    parts.emplace_back(std::move(name), std::string(text.substr(position, end - position)));
    position = SkipSpace(text, end);
    if (position == text.size()) return std::nullopt;
    if (text[position] == close) break;
    if (text[position] != ',') return std::nullopt;
    position = SkipSpace(text, position + 1);
  }
  if (SkipSpace(text, position + 1) != text.size()) return std::nullopt;
  return parts;
}

// The members of an object, in order, as (name, raw value).
inline std::optional<std::vector<std::pair<std::string, std::string>>> Members(std::string_view object) {
  return Split(object, '{', '}', true);
}

// The raw value of member `name` of an object; empty when there is none.
inline std::string Member(std::string_view object, std::string_view name) {
  const auto members = Members(object);
  if (!members) return {};
  for (const auto& [memberName, value] : *members) {
    if (memberName == name) return value;
  }
  return {};
}

// The elements of an array, as raw values; nothing when the text is not an array.
inline std::optional<std::vector<std::string>> Elements(std::string_view array) {
  const auto parts = Split(array, '[', ']', false);
  if (!parts) return std::nullopt;
  std::vector<std::string> elements;
  for (const auto& part : *parts) elements.push_back(part.second);
  return elements;
}

// The names of an object's members, in order.
inline std::vector<std::string> MemberNames(std::string_view object) {
  std::vector<std::string> names;
  if (const auto members = Members(object)) {
    for (const auto& member : *members) names.push_back(member.first);
  }
  return names;
}

}  // namespace json
