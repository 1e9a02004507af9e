/*
 * Runs a script once in a console simulator, then, from a copy of the state it left, presses and
 * releases each bound key, collecting frames that never end, buttons a "+" bind newly leaves held,
 * and buttons still held when the script ends. The three public overloads all go through
 * simulateKeys, differing only in whether a parsed tree and an exec reader are given. Each list is
 * sorted stably by line, so entries on one line keep the order found.
 */
#include "console/checking/simulationcheck.h"

#include "console/reading/keytable.h"
#include "console/reading/scripttree.h"

#include <algorithm>

namespace quorbind {
namespace {

void noteFreeze(const SimulationStep &step, const QString &key, ScriptSimulation &result) {
    if (step.end != SimulationStep::End::Froze)
        return;
    // The key is not compared, so two keys reaching one loop from one place give one report.
    for (const SimulatedFreeze &known : std::as_const(result.freezes)) {
        if (known.place.line == step.freezePlace.line && known.chain == step.freezeChain)
            return; // two keys bound to one looping alias: one report
    }
    result.freezes.append(SimulatedFreeze{step.freezePlace, key, step.freezeChain});
}

// Runs the script, its commands taken from `tree` when there is one, then each key it binds.
ScriptSimulation simulateKeys(const ConsoleText &text, const ScriptTree *tree,
                              const ExecFileReader &readExec) {
    ScriptSimulation result;
    ConsoleSimulator afterScript;
    afterScript.setFileReader(readExec);
    afterScript.setOutcomesOnly(true); // only how each step ends counts here
    if (tree)
        afterScript.setGame(tree->game());
    noteFreeze(tree ? afterScript.runScript(text, *tree) : afterScript.runScript(text), {}, result);
    const ConsoleState &state = afterScript.state();
    for (auto it = state.held.cbegin(); it != state.held.cend(); ++it) {
        if (it.key() != u"mlook" && it.key() != u"jlook" && it.key() != u"klook")
            result.heldAtEnd.append(SimulatedHeldAtEnd{
                it->pressedAt.file.isEmpty() ? it->pressedAt : it->startedAt, u'+' + it.key()});
    }
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it) {
        const QString key = engineKeyName(it.key());
        // Each key starts from its own copy, so one key's press never changes what the next key
        // sees.
        ConsoleSimulator simulator = afterScript;
        const SimulationStep press = simulator.press(key);
        noteFreeze(press, key, result);
        // A press that froze has no release to try.
        if (press.end == SimulationStep::End::Froze)
            continue;
        noteFreeze(simulator.release(key), key, result);
        QStringList held;
        for (const QString &button : simulator.state().heldButtons()) {
            // mid(1) drops the "+" to match the keys of state.held: "+duck" is looked up as
            // "duck".
            if (!state.held.contains(button.mid(1)))
                held << button;
        }
        if (!held.isEmpty() && it->text.startsWith(u'+'))
            result.held.append(SimulatedHeldButtons{it->place, key, held});
    }
    const auto byLine = [](const auto &a, const auto &b) { return a.place.line < b.place.line; };
    std::stable_sort(result.freezes.begin(), result.freezes.end(), byLine);
    std::stable_sort(result.held.begin(), result.held.end(), byLine);
    std::stable_sort(result.heldAtEnd.begin(), result.heldAtEnd.end(), byLine);
    return result;
}

} // namespace

ScriptSimulation simulateScriptAndKeys(const QString &text) {
    return simulateScriptAndKeys(ConsoleText::fromText(text));
}

ScriptSimulation simulateScriptAndKeys(const ConsoleText &text) {
    return simulateKeys(text, nullptr, {});
}

ScriptSimulation simulateScriptAndKeys(const ConsoleText &text, const ScriptTree &tree,
                                       const ExecFileReader &readExec) {
    return simulateKeys(text, &tree, readExec);
}

} // namespace quorbind
