#pragma once

#include "console/running/simulator.h"
#include "model/actions.h"

#include <QString>

namespace quorbind {

// What a key's binding is for, to colour and label it: the groups of the action table.
struct BindSummary {
    ActionGroup kind = ActionGroup::Other;
    QString label; // the word naming what the key does, whole: a picture fits it to the key
};

// Reads the binding's commands, and the aliases they call as the console holds them now: a
// binding that redefines an alias on the way is a cycle; otherwise the first command of a
// known kind decides. The label is the first command's word, its "+" dropped.
BindSummary summarizeBind(const QString &text, const ConsoleState &state);

} // namespace quorbind
