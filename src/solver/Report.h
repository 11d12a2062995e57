#pragma once

#include <string>
#include <vector>

#include "world/World.h"

namespace gemrush {

// Lines for the report of a failed search: which leftovers no way leads to, which
// the rocks shut off, and which are only left.
std::vector<std::string> DescribeLeftovers(const World& world);

}  // namespace gemrush
