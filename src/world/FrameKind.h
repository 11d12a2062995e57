#pragma once

namespace gemrush {

// The two forms of the redraw, shared by the rules that ask for one and the view
// that composes it: in play, and while play is halted (dying, after a completed
// level), when the player is left out.
enum class FrameKind { WithPlayer, WithoutPlayer };

}  // namespace gemrush
