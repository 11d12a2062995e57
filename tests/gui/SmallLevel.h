#pragma once

// A small level of the editor's tests, won by holding Right: the player, then three
// diamonds in a row.
inline constexpr const char* SmallLevel =
    "########\r\n"
    "#R  ddd#\r\n"
    "#      #\r\n"
    "########\r\n";
