#include "play/Replay.h"

namespace gemrush {

void PlayKeyScript(HeadlessGame& game, const KeyScript& script, std::int64_t ticks) {
  KeyScriptCursor cursor(script);
  auto readBetweenTicks = [&] {
    while (const auto reads = cursor.NextReads()) game.ReadBetweenTicks(reads->Held, reads->Count);
  };
  for (std::int64_t tick = 0; tick < ticks; ++tick) {
    readBetweenTicks();
    const RunOutcome outcome = game.Tick(cursor.Next());
    // A session recorded in the window goes on after a death its player resumed.
    if (outcome == RunOutcome::Died && cursor.TakeResume()) {
      game.Resume();
      continue;
    }
    if (outcome != RunOutcome::Running) return;
  }
  if (ticks >= script.Length()) readBetweenTicks();
}

}  // namespace gemrush
