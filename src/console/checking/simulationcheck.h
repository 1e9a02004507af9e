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

// A button the script itself leaves held when it has run.
struct SimulatedHeldAtEnd {
    ScriptPlace place; // the script command that pressed it (or ran what pressed it)
    QString button;    // "+jump"
};

struct ScriptSimulation {
    QList<SimulatedFreeze> freezes;
    QList<SimulatedHeldButtons> held;
    // Left held by the script, the look modes aside: the engine itself holds +mlook after the
    // game's config.cfg, and that file ends with +mlook or +jlook when they were held
    // (Host_WriteConfiguration, rehlds/engine/host.cpp).
    QList<SimulatedHeldAtEnd> heldAtEnd;
};

// Runs the script, then presses and releases every key it has bound by its end, each from the
// state the script left. Files the script runs with exec are not read, unless a reader is
// given. The lists are in line order.
ScriptSimulation simulateScriptAndKeys(const QString &text);
ScriptSimulation simulateScriptAndKeys(const ConsoleText &text);
// The same, with the script's commands taken from `tree`, read from `text` already, and the
// files exec runs read by `readExec`, when there is one.
ScriptSimulation simulateScriptAndKeys(const ConsoleText &text, const ScriptTree &tree,
                                       const ExecFileReader &readExec = {});

} // namespace quorbind
