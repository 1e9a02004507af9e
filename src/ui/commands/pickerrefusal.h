#pragma once

#include <QList>
#include <QString>

namespace quorbind {

class Dialogs;
class KeyPicker;

// The message for a picker whose text names no key, naming the picker by its caption.
QString unknownKeyMessage(const KeyPicker &picker);

// A command runs on none of the pickers' text that names no key: when one holds such text,
// the player is told which (dialogs may be null in tests that ask nothing), the focus goes to
// it, and the answer is true.
bool refuseUnknownKeys(const QList<KeyPicker *> &pickers, Dialogs *dialogs);

} // namespace quorbind
