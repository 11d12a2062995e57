#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include "cave/CellPosition.h"
#include "world/Geometry.h"

namespace gemrush {

// One value for every cell of the grid.
// (An array rather than std::vector, whose bool flavour hands out no references.)
template <typename Value>
class CellGrid {
 public:
  explicit CellGrid(Value fill) : values_(std::make_unique<Value[]>(CellCount)) {
    std::fill_n(values_.get(), CellCount, fill);
  }
  Value& operator[](CellPosition cell) { return values_[Index(cell)]; }
  const Value& operator[](CellPosition cell) const { return values_[Index(cell)]; }

 private:
  static constexpr std::size_t CellCount = static_cast<std::size_t>(LastRow + 1) * (LastColumn + 1);
  static std::size_t Index(CellPosition cell) {
    return static_cast<std::size_t>(cell.Y) * (LastColumn + 1) + static_cast<std::size_t>(cell.X);
  }
  std::unique_ptr<Value[]> values_;
};

}  // namespace gemrush
