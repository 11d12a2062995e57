#pragma once

#include "play/KeyScript.h"
#include "play/PlayHost.h"
#include "play/Session.h"

namespace gemrush {

// A state of play to look at, reached the same way by the page and by the desktop's
// compositor for comparison: built-in level `Level` laid and resumed, `Keys` played
// for `Ticks` ticks through the shell's host (each tick's frame shown), then, after a
// death, `DeathFrames` frames of the death animation.
struct ScriptedState {
  int Level = 1;
  KeyScript Keys;
  int Ticks = 0;
  int DeathFrames = 0;
};

// Plays the state on `session` and returns the death animation's frame last shown
// (0 for none), which the shell copies over the view as its death timer would.
int PlayScriptedState(Session& session, PlayHost& host, const ScriptedState& state);

}  // namespace gemrush
