/*
 * Keeps the player's key bindings in the application's QSettings under one key, as the text that
 * KeyBindingSet writes and reads back.
 */
#include "input/RememberedBindings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtDebug>

namespace gemrush {

namespace {

constexpr const char* BindingsKey = "keys/bindings";

}  // namespace

KeyBindingSet RememberedBindings() {
  const QVariant kept = QSettings().value(QString::fromLatin1(BindingsKey));
  // Nothing stored yet gives the default-constructed set.
  if (!kept.isValid()) return {};
  const QString text = kept.toString();
  // Text that FromText rejects is reported together with the text itself, and the default set is
  // used; the stored value stays as it is until RememberBindings overwrites it.
  if (auto bindings = KeyBindingSet::FromText(text.toStdString())) return *bindings;
  qWarning().noquote() << QCoreApplication::translate("RememberedBindings",
                                                      "The keys kept in the settings cannot be read; the game's own "
                                                      "keys stand: %1")
                              .arg(text);
  return {};
}

void RememberBindings(const KeyBindingSet& bindings) {
  QSettings().setValue(QString::fromLatin1(BindingsKey), QString::fromStdString(bindings.ToText()));
}

}  // namespace gemrush
