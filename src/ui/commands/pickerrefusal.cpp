#include "ui/commands/pickerrefusal.h"

#include "ui/files/dialogs.h"
#include "ui/form/keypicker.h"

#include <QCoreApplication>
namespace quorbind {

QString unknownKeyMessage(const KeyPicker &picker) {
    return QCoreApplication::translate("PickerRefusal", "The field \"") + picker.shownName() +
           QCoreApplication::translate("PickerRefusal", "\" holds \"") + picker.currentText() +
           QCoreApplication::translate(
               "PickerRefusal", "\", which names no key: pick a key from its list or clear it.");
}

bool refuseUnknownKeys(const QList<KeyPicker *> &pickers, Dialogs *dialogs) {
    for (KeyPicker *picker : pickers) {
        // A disabled picker (an action the game version lacks) is not read.
        if (!picker || !picker->isEnabled() || !picker->holdsUnknownText())
            continue;
        if (dialogs)
            dialogs->showMessage(picker->window(), unknownKeyMessage(*picker));
        picker->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

} // namespace quorbind
