#pragma once

// The window shows its texts in the player's language, and lupdate finds them where
// they are written by this mark, which leaves the text as it is; the rooms without
// Qt mark theirs so. Qt defines it the same way, so a file that sees both sees one
// definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
