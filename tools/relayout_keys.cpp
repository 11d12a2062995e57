// Rewrites key files in the layout the game writes them in, one step a line, keeping
// every comment line where it stands. The keys stay as they were: each file is read
// before and after, and is left alone unless both give the same runs.
// Usage: gemrush_relayout_keys FILE...
// Exit status: 0 when every file was rewritten, 1 otherwise.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "play/KeyScript.h"
#include "play/KeyScriptFile.h"

namespace gemrush {
namespace {

bool IsCommentLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// The keys between two comment lines, laid out afresh.
bool FlushKeys(std::string& keys, std::string& out, std::string& error) {
  const auto script = ParseKeyScript(keys, error);
  if (!script) return false;
  out += FormatKeyScript(*script);
  keys.clear();
  return true;
}

bool Relayout(const std::string& text, std::string& out, std::string& error) {
  std::istringstream lines(text);
  std::string keys;
  for (std::string line; std::getline(lines, line);) {
    if (!IsCommentLine(line)) {
      keys += line + '\n';
      continue;
    }
    if (!FlushKeys(keys, out, error)) return false;
    out += line + '\n';
  }
  return FlushKeys(keys, out, error);
}

bool RelayoutFile(const std::string& path) {
  std::string text;
  std::string error;
  std::string out;
  if (!ReadKeyScriptFile(path, text, error) || !Relayout(text, out, error)) {
    std::cerr << path << ": " << error << '\n';
    return false;
  }
  const auto before = ParseKeyScript(text, error);
  const auto after = ParseKeyScript(out, error);
  if (!before || !after || before->Runs != after->Runs) {
    std::cerr << path << ": the keys would change; left as it was\n";
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out;
  if (!file.flush()) {
    std::cerr << path << ": cannot write\n";
    return false;
  }
  return true;
}

}  // namespace
}  // namespace gemrush

int main(int argc, char** argv) {
  bool allRewritten = true;
  for (int index = 1; index < argc; ++index) allRewritten = gemrush::RelayoutFile(argv[index]) && allRewritten;
  return allRewritten ? 0 : 1;
}
