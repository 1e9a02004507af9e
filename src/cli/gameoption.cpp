#include "cli/gameoption.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace quorbind::cli {

OptionRead readGameOption(const QStringList &arguments, qsizetype &at,
                          std::optional<GameVersion> &version, const char *command,
                          QTextStream &err) {
    const QString &argument = arguments.at(at);
    QString value;
    if (argument.startsWith(u"--game="_s)) {
        value = argument.sliced(7);
    } else if (argument == u"--game") {
        if (at + 1 < arguments.size())
            value = arguments.at(++at);
    } else {
        return OptionRead::NotThis;
    }
    version = parseGameVersion(value);
    if (!version) {
        err << "quorbind: " << command << ": --game takes 1.3, 1.5, 1.6 or cz.\n";
        return OptionRead::Bad;
    }
    return OptionRead::Read;
}

} // namespace quorbind::cli
