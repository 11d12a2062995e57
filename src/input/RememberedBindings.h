#pragma once

#include "play/KeyBindingSet.h"

namespace gemrush {

// The bindings the player chose, kept in the settings; the table's when none were
// chosen, or when what is kept cannot be read (said on standard error).
KeyBindingSet RememberedBindings();
void RememberBindings(const KeyBindingSet& bindings);

}  // namespace gemrush
