/*
 * Shows the recorder's script length as run time in a label, refreshed every 100 ms while it is
 * shown. The shown state is read from QSettings on construction and written back on every change.
 */
#include "ui/RunTimer.h"

#include <QSettings>

#include "play/GameTexts.h"
#include "play/Session.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {
constexpr const char* ShowTimerKey = "showTimer";
// Often enough for hundredths to run, seldom enough to cost nothing.
constexpr int RefreshMs = 100;
}  // namespace

RunTimer::RunTimer(const Session& session, QWidget* parent) : QLabel(parent), session_(session) {
  setObjectName(QStringLiteral("runTimer"));
  refresh_.setInterval(RefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &RunTimer::ShowTime);
  SetShown(QSettings().value(QString::fromLatin1(ShowTimerKey), false).toBool());
}

void RunTimer::SetShown(bool on) {
  shown_ = on;
  // Every call writes the setting, the constructor's call included.
  QSettings().setValue(QString::fromLatin1(ShowTimerKey), on);
  setVisible(on);
  if (on) {
    // The time shows at once instead of after the first refresh.
    ShowTime();
    refresh_.start();
  } else {
    refresh_.stop();
  }
}

void RunTimer::ShowTime() {
  setText(ToQString(RunTimeText(session_.Recorder().Script().Length(), TranslatedGameText)));
}

}  // namespace gemrush
