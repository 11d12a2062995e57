/*
 * Makes a uniquely named ".glv" file in the temp folder, writes the bytes in binary and deletes it
 * on destruction; copying is forbidden so one object removes it.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A level file with the given bytes, removed when the test ends.
class TempLevelFile {
 public:
  explicit TempLevelFile(std::string_view bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gemrush-XXXXXX.glv").string();
    // The 4 keeps the ".glv" suffix out of the random part.
    const int descriptor = ::mkstemps(pattern.data(), 4);
    ::close(descriptor);
    path_ = pattern;
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempLevelFile() { std::filesystem::remove(path_); }
  TempLevelFile(const TempLevelFile&) = delete;
  TempLevelFile& operator=(const TempLevelFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
