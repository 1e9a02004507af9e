#include "ui/commands/gamedefaults.h"

#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"

namespace quorbind {

void applyGameDefaults(FormControls &controls) {
    Settings settings = readSettings(controls);
    for (const ActionInfo &action : actions()) {
        // The hidden pickers of what the game version lacks keep their keys.
        if (!isAvailable(action, settings.game)) {
            if (const QString key = controls.picker(action.id)->keyValue(); !key.isEmpty())
                settings.keys.insert(action.id, key);
        } else if (!action.defaultKey.isEmpty()) {
            settings.keys.insert(action.id, action.defaultKey.toString());
        }
    }
    applySettings(settings, controls);
}

} // namespace quorbind
