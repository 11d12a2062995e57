/*
 * Puts a caption in front of a positive count; a count of zero or less gives an empty string, so
 * the label shows nothing.
 */
#include "ui/PanelTexts.h"

namespace gemrush {

namespace {

QString CountText(const char* caption, int count) {
  return count > 0 ? QString::fromLatin1(caption) + QString::number(count) : QString();
}

}  // namespace

QString DiamondsLeftText(int diamondsLeft) { return CountText("Diamonds Left: ", diamondsLeft); }

QString LivesLeftText(int lives) { return CountText("Lives Left: ", lives); }

}  // namespace gemrush
