// Any script and any key presses and releases through the console simulator: no crash; every
// step ends within its bounds; a freeze names the aliases that loop; the commands shown stay
// within their cap and each names a line its text has; the summary of every binding reads.
#include "console/reading/keytable.h"
#include "console/reading/tokenizer.h"
#include "console/running/bindkind.h"
#include "console/running/simulator.h"

#include <cstdlib>

using namespace quorbind;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkStep(const SimulationStep &step, qsizetype scriptLines) {
    check(step.frames <= ConsoleSimulator::FrameLimit);
    check(step.commands.size() <= ConsoleSimulator::CommandRecordLimit);
    check(step.commands.size() <= step.commandsRun);
    if (step.end == SimulationStep::End::Froze)
        check(!step.freezeChain.isEmpty());
    int frame = 0;
    for (const SimulatedCommand &command : step.commands) {
        check(command.frame >= frame && command.frame < qMax(step.frames, 1));
        frame = command.frame;
        check(command.place.line >= 1);
        if (command.place.file.isEmpty())
            check(command.place.line <= scriptLines);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The first byte holds how many key steps follow (up to 15), two bytes each: the key
    // number, then press or release in the low bit. The rest is the script, as a file.
    if (size == 0)
        return 0;
    const size_t steps = qMin<size_t>(data[0] & 0x0f, (size - 1) / 2);
    const size_t scriptAt = 1 + 2 * steps;
    const QByteArray bytes(reinterpret_cast<const char *>(data + scriptAt),
                           static_cast<qsizetype>(size - scriptAt));
    // The first byte's top bit reads the script as UTF-8 text, else as a Windows-1251 file.
    const ConsoleText text = ConsoleText::fromBytes(
        bytes, data[0] & 0x80 ? ConsoleEncoding::Utf8 : ConsoleEncoding::Windows1251);
    const qsizetype lines = text.text.count(u'\n') + 1;

    ConsoleSimulator simulator;
    // A script may run itself: the loop must end as a freeze.
    simulator.setFileReader([&bytes](const QString &name) -> std::optional<QByteArray> {
        if (name.compare(u"self.cfg", Qt::CaseInsensitive) == 0)
            return bytes;
        return std::nullopt;
    });
    checkStep(simulator.runScript(text), lines);
    for (size_t i = 0; i < steps; ++i) {
        const QString key = engineKeyName(data[1 + 2 * i]);
        const bool release = data[2 + 2 * i] & 1;
        checkStep(release ? simulator.release(key) : simulator.press(key), lines);
    }
    for (const KeyBinding &binding : simulator.state().binds)
        summarizeBind(binding.text, simulator.state());
    return 0;
}
