#include "ui/commands/gamedefaults.h"

#include "ui/form/formcontrols.h"

namespace quorbind {

void applyGameDefaults(FormControls &controls) {
    Settings settings = readSettings(controls);
    for (const ActionInfo &action : actions()) {
        if (!action.defaultKey.isEmpty())
            settings.keys.insert(action.id, action.defaultKey.toString());
    }
    applySettings(settings, controls);
}

} // namespace quorbind
