#pragma once

#include "console/simulator.h"

#include <QString>

namespace quorbind {

// What a key's binding is for, to colour and label it.
enum class BindKind : quint8 {
    Movement, // +forward, +jump, +duck, ...
    Weapons,  // slot keys, weapon_ commands, +attack, +reload, inventory steps
    Buy,      // the buy menu and its selections, buy commands
    Chat,     // say, say_team and their message modes
    Cycle,    // runs an alias that redefines aliases: name cycles, weapon toggles
    Other,
};

struct BindSummary {
    BindKind kind = BindKind::Other;
    QString label; // a few characters naming what the key does
};

// Reads the binding's commands, and the aliases they call as the console holds them now: a
// binding that redefines an alias on the way is a cycle; otherwise the first command of a
// known kind decides. The label is the first command's word, its "+" dropped.
BindSummary summarizeBind(const QString &text, const ConsoleState &state);

} // namespace quorbind
