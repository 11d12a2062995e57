#include "ui/CuePlayer.h"

#include <QSoundEffect>
#include <QUrl>

#include "ui/Resources.h"

namespace gemrush {

CuePlayer::CuePlayer(QObject* owner) {
  for (int index = 0; index < CueCount; ++index) {
    effects_[index] = new QSoundEffect(owner);
    // Decoded in the background: a cue asked for before it is ready starts when it is.
    effects_[index]->setSource(QUrl(QStringLiteral("qrc") + CueResource(CueNames[index])));
  }
}

void CuePlayer::Play(Cue cue) {
  if (!SoundOn) return;
  if (current_) effects_[static_cast<int>(*current_)]->stop();
  QSoundEffect* effect = effects_[static_cast<int>(cue)];
  effect->stop();  // the same cue again starts from its beginning
  effect->play();
  current_ = cue;
}

}  // namespace gemrush
