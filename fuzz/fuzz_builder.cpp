// The config builder fed arbitrary settings: no crash, and every line it writes is one of the
// console line forms, with the player name the only free text.
#include "builder/configbuilder.h"
#include "fuzzinput.h"
#include "model/keynames.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace quorbind;

namespace {

bool isLineForm(const QString &line) {
    static const QRegularExpression form(
        QStringLiteral(R"(^(//.*|unbindall|clear|hideradar|TRifle|Bind "`" "toggleconsole")"
                       R"(|bind  ?\S+ (\S+|"[^"]*")|alias \S+ "[^"]*")"
                       R"(|setinfo \w+ [01]|[a-z_0-9]+ (\S+|"[^"]*")|name ".*"|echo ".*")$)"));
    return form.match(line).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    Settings settings;
    for (const Action action : allActions()) {
        const int key = input.choice(static_cast<int>(KeyNames().size()));
        if (key >= 0)
            settings.keys.insert(action, KeyNames().at(key));
    }
    for (const InfoOptionInfo &option : InfoOptions)
        if (input.flag())
            settings.ticked.insert(option.id);
    settings.sensitivityTenths = input.number(300);
    // The name field is a single-line edit: no line breaks reach the builder.
    settings.playerName = input.text(40).remove(u'\n').remove(u'\r');

    const QStringList lines = buildConfig(settings);
    for (const QString &line : lines)
        if (!isLineForm(line))
            std::abort();
    return 0;
}
