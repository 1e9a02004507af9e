/*
 * Runs a script once in a console simulator, then presses and releases each key bound afterwards,
 * each on its own copy of that state. It collects loops that froze and buttons that a "+" binding
 * leaves held. Freezes are reported once per looping place and chain, and both lists are finally
 * sorted by script line.
 */
#include "console/simulationcheck.h"

#include "console/keytable.h"

#include <algorithm>

namespace quorbind {
namespace {

// Records a frozen step with the key that caused it; the key is empty for the script's own run. A
// freeze already recorded at the same line with the same chain is dropped.
void noteFreeze(const SimulationStep &step, const QString &key, ScriptSimulation &result) {
    if (step.end != SimulationStep::End::Froze)
        return;
    for (const SimulatedFreeze &known : std::as_const(result.freezes)) {
        if (known.place.line == step.freezePlace.line && known.chain == step.freezeChain)
            return; // two keys bound to one looping alias: one report
    }
    result.freezes.append(SimulatedFreeze{step.freezePlace, key, step.freezeChain});
}

} // namespace

ScriptSimulation simulateScriptAndKeys(const QString &text) {
    return simulateScriptAndKeys(ConsoleText::fromText(text));
}

ScriptSimulation simulateScriptAndKeys(const ConsoleText &text) {
    ScriptSimulation result;
    ConsoleSimulator afterScript;
    noteFreeze(afterScript.runScript(text), {}, result);
    const ConsoleState &state = afterScript.state();
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it) {
        const QString key = engineKeyName(it.key());
        // Copying the post-script simulator gives every key the state the script left, not the
        // state left by earlier keys' presses.
        ConsoleSimulator simulator = afterScript;
        const SimulationStep press = simulator.press(key);
        noteFreeze(press, key, result);
        // When the press freezes there is nothing left to release, so the release step is skipped.
        if (press.end == SimulationStep::End::Froze)
            continue;
        noteFreeze(simulator.release(key), key, result);
        QStringList held;
        for (const QString &button : simulator.state().heldButtons()) {
            // Only buttons that were not already held before the press count. The held set is
            // compared by each button's name without its first character.
            if (!state.held.contains(button.mid(1)))
                held << button;
        }
        // A held report needs a binding that itself starts with "+".
        if (!held.isEmpty() && it->text.startsWith(u'+'))
            result.held.append(SimulatedHeldButtons{it->place, key, held});
    }
    const auto byLine = [](const auto &a, const auto &b) { return a.place.line < b.place.line; };
    // The sort is stable, so reports on one line keep the order in which they were found, with the
    // script run's freeze first.
    std::stable_sort(result.freezes.begin(), result.freezes.end(), byLine);
    std::stable_sort(result.held.begin(), result.held.end(), byLine);
    return result;
}

} // namespace quorbind
