// Reading a script back into the form: random settings come back unchanged from the script
// "Create" writes for them, and any other text reads without a crash.
#include "builder/configbuilder.h"
#include "console/settingsreader/configreader.h"
#include "fuzzinput.h"
#include "model/keynames.h"

#include <cstdlib>

using namespace quorbind;

namespace {

// Settings the form can hold and the script can carry: each key on one action at most, not the
// console's own key, and a name without the quote and line breaks that a script line cannot
// hold.
Settings randomSettings(FuzzInput &input) {
    Settings settings;
    QSet<QString> used = {QStringLiteral("`")};
    for (const ActionInfo &action : actions()) {
        if (action.kind == BindKind::ByTool)
            continue;
        const int key = input.choice(static_cast<int>(KeyNames().size()));
        if (key >= 0 && !used.contains(KeyNames().at(key))) {
            used.insert(KeyNames().at(key));
            settings.keys.insert(action.id, KeyNames().at(key));
        }
    }
    for (const InfoOptionInfo &option : InfoOptions)
        if (input.flag())
            settings.ticked.insert(option.id);
    settings.sensitivityTenths = input.number(300);
    settings.playerName = input.text(40).remove(u'\n').remove(u'\r').remove(u'"').remove(QChar());
    if (settings.playerName == builderDefaultName())
        settings.playerName.clear();
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    if (input.flag()) {
        readSettingsFromScript(input.rest());
        return 0;
    }
    const Settings settings = randomSettings(input);
    // A name holding a quote is one the game itself changes ("unnamed"), so it cannot come back.
    if (settings.playerName.contains(u'"'))
        return 0;
    const ReadSettings read = readSettingsFromScript(buildConfig(settings).join(u"\r\n"));
    if (read.settings.keys != settings.keys || read.settings.ticked != settings.ticked ||
        read.sensitivityTenths != settings.sensitivityTenths ||
        read.settings.playerName != settings.playerName || !read.problems.isEmpty())
        std::abort();
    return 0;
}
