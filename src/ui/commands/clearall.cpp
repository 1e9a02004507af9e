#include "ui/commands/clearall.h"

#include "ui/form/formcontrols.h"
#include "ui/form/gamechoice.h"
#include "ui/form/keypicker.h"
#include "ui/form/sensitivitybar.h"

#include <QCheckBox>
#include <QLineEdit>

namespace quorbind {

void clearAll(FormControls &controls) {
    Settings cleared;
    // The form stays for the game it is for.
    if (controls.game)
        cleared.game = controls.game->version();
    cleared.sensitivityTenths =
        controls.sensitivity ? controls.sensitivity->tenths() : std::nullopt;
    applySettings(cleared, controls);
    clearOtherInputs(controls);
}

void clearOtherInputs(const FormControls &controls) {
    // Emptying N1..N11 runs their change handlers, which disable the fields after them.
    for (QWidget *input : controls.otherInputs()) {
        if (auto *picker = qobject_cast<KeyPicker *>(input))
            picker->deselect();
        else if (auto *field = qobject_cast<QLineEdit *>(input))
            field->setText(QString());
        else if (auto *box = qobject_cast<QCheckBox *>(input))
            box->setChecked(false);
    }
}

} // namespace quorbind
