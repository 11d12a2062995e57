#pragma once

#include <QString>
#include <QStringList>

#include "play/RecordBook.h"

namespace gemrush {

class Session;

// The window's record book, in the user's application data: read once when the
// window opens (a damaged file is passed over with a line on standard error), and
// offered every level the player completes.
class RecordKeeper {
 public:
  RecordKeeper();

  const RecordBook& Book() const { return book_; }
  // The level the session plays has just been completed: its run is offered to the
  // book, proved by a headless replay. The lines the Level Complete panel shows: the
  // time of this run, then the new record or the one that stands.
  QStringList OfferCompletedRun(const Session& session);

 private:
  RecordBook book_;
};

// Where the window keeps its records and the progress of level packs.
QString ApplicationDataFolder();

}  // namespace gemrush
