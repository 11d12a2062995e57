#include "ui/CuePlayer.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <utility>
#include <vector>

#include "play/GameTexts.h"
#include "ui/Resources.h"

namespace gemrush {

namespace {

// A message handler is a plain function, so what it needs lives here; it is
// installed only while the outputs are listed, once a run.
struct HeldMessage {
  QtMsgType Type;
  QByteArray File;
  int Line;
  QByteArray Function;
  QByteArray Category;
  QString Text;
};

QtMessageHandler passOn = nullptr;
QThread* asking = nullptr;
std::vector<HeldMessage> held;

// Keeps what the asking thread logs; other threads' messages are none of its
// business, and a fatal one ends the program before it could be passed on.
void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (QThread::currentThread() != asking || type == QtFatalMsg) {
    passOn(type, context, text);
    return;
  }
  held.push_back({type, context.file, context.line, context.function, context.category, text});
}

bool AskForAudioOutput() {
  asking = QThread::currentThread();
  passOn = qInstallMessageHandler(HoldBack);
  const bool found = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(passOn);
  // Without an output the backend has only said why there is none (no sound server
  // to connect to); with one, anything it said is news.
  if (found) {
    for (const HeldMessage& message : held) {
      const QMessageLogContext context(message.File.constData(), message.Line, message.Function.constData(),
                                       message.Category.constData());
      passOn(message.Type, context, message.Text);
    }
  }
  held.clear();
  return found;
}

}  // namespace

bool HasAudioOutput() {
  static const bool found = AskForAudioOutput();
  return found;
}

CuePlayer::CuePlayer(QObject* owner) : owner_(owner) {}

CuePlayer::CuePlayer(QObject* owner, bool audioOutput) : CuePlayer(owner) { Open(audioOutput); }

void CuePlayer::Open() {
  if (!open_) Open(HasAudioOutput());
}

void CuePlayer::Open(bool audioOutput) {
  if (open_) return;
  open_ = true;
  // Each player would look for a device of its own and complain that there is none.
  if (audioOutput) {
    for (int index = 0; index < CueCount; ++index) {
      effects_[index] = new QSoundEffect(owner_);
      // Decoded in the background: a cue asked for before it is ready starts when it is.
      effects_[index]->setSource(QUrl(QStringLiteral("qrc") + CueResource(CueSoundNames[index])));
    }
  }
  if (std::exchange(held_, false)) Start(*current_);
}

void CuePlayer::Play(Cue cue) {
  if (!SoundOn) return;
  held_ = !open_;
  if (open_) Start(cue);
  current_ = cue;
}

void CuePlayer::Start(Cue cue) {
  if (!IsAudible()) return;
  if (current_) effects_[static_cast<int>(*current_)]->stop();
  QSoundEffect* effect = effects_[static_cast<int>(cue)];
  effect->stop();  // the same cue again starts from its beginning
  effect->play();
}

}  // namespace gemrush
