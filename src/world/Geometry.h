#pragma once

namespace gemrush {

// The grid: rows Y = 0..100, columns X = 1..100 (there is no column 0).
inline constexpr int FirstRow = 0;
inline constexpr int LastRow = 100;
inline constexpr int FirstColumn = 1;
inline constexpr int LastColumn = 100;

inline constexpr int SpiritSlots = 50;
inline constexpr int TransporterCount = 9;
inline constexpr int PasswordSlots = 10;

// The level area starts at this cell; everything left of and above it is margin.
inline constexpr int LevelLeft = 6;
inline constexpr int LevelTop = 6;
// The level's last row is MapHeight - LevelBottomMargin.
inline constexpr int LevelBottomMargin = 3;
// Rock physics and the opening of safes work over a band one column and three rows
// wider than the level area: columns 5..MapWidth, rows 3..MapHeight.
inline constexpr int ActiveBandLeft = 5;
inline constexpr int ActiveBandTop = 3;

// A level file's line k (from 1) lands in row FileTopMargin + k from column
// FileLeftMargin + 1; the level's bounds add FileRowsAround rows to its lines.
inline constexpr int FileLeftMargin = 5;
inline constexpr int FileTopMargin = 5;
inline constexpr int FileRowsAround = 8;
// Limits of a user level file, in the file's own lines and characters.
inline constexpr int MaxFileLines = 91;
inline constexpr int MaxFileLineLength = 90;

// Pixels of one cell; a step scrolls in 16-pixel sub-steps and completes once it
// has scrolled 48.
inline constexpr int CellPixels = 64;
inline constexpr int SubStepPixels = 16;
inline constexpr int StepSpanPixels = 48;
// A step takes four ticks: three sub-steps and the completion.
inline constexpr int TicksPerStep = StepSpanPixels / SubStepPixels + 1;

// The view: 9 x 7 cells around the player.
inline constexpr int ViewColumns = 9;
inline constexpr int ViewRows = 7;

// The shared animation runs through six frames, advancing every third tick; the
// spirits move every fourth tick.
inline constexpr int AnimationFrames = 6;
inline constexpr int TicksPerAnimFrame = 3;
inline constexpr int TicksPerSpiritMove = 4;

}  // namespace gemrush
