#pragma once

#include "console/running/simulator.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorbind {

// What running a script and each of its keys shows that reading it cannot: commands that never
// end, and "+" binds whose release leaves a button held.

// A frame that never ends: the game hangs there.
struct SimulatedFreeze {
    ScriptPlace place; // the script command, or the bind line of the key, it started from
    QString key;       // the key whose press or release froze; empty: the script itself
    QStringList chain; // the aliases calling each other, the first one repeated at the end
};

// A key whose press and release leave buttons held that were not held before.
struct SimulatedHeldButtons {
    ScriptPlace place; // the bind line
    QString key;
    QStringList buttons; // "+duck"
};

struct ScriptSimulation {
    QList<SimulatedFreeze> freezes;
    QList<SimulatedHeldButtons> held;
};

// Runs the script, then presses and releases every key it has bound by its end, each from the
// state the script left. Files the script runs with exec are not read, unless a reader is
// given. Both lists are in line order.
ScriptSimulation simulateScriptAndKeys(const QString &text);
ScriptSimulation simulateScriptAndKeys(const ConsoleText &text);
// The same, with the script's commands taken from `tree`, read from `text` already, and the
// files exec runs read by `readExec`, when there is one.
ScriptSimulation simulateScriptAndKeys(const ConsoleText &text, const ScriptTree &tree,
                                       const ExecFileReader &readExec = {});

} // namespace quorbind
