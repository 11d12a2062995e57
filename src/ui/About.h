#pragma once

namespace gemrush {

// The maker's home page, shown on the about panel and opened by a click on it.
inline constexpr const char* HomePageAddress = "http://www.example.org/gemrush/";

}  // namespace gemrush
