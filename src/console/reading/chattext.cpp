/*
 * Cuts a command's raw text to the part sent after its first word, and turns that part into the
 * chat line players see.
 */
#include "console/reading/chattext.h"

#include <vector>

namespace quorbind {

QStringView commandArgumentsText(QStringView command, ConsoleEncoding encoding) {
    std::vector<ConsoleToken> tokens;
    readArguments(command, tokens, encoding);
    if (tokens.size() < 2)
        return {};
    const QChar *begin = tokens[1].raw().data();
    return QStringView(begin, command.data() + command.size());
}

QString chatAsSaid(QStringView arguments) {
    QStringView said = arguments;
    if (said.startsWith(u'"')) {
        said = said.sliced(1);
        // "hi" in quotes gives hi; a lone quote leaves nothing to chop.
        said.chop(said.isEmpty() ? 0 : 1);
    }
    while (!said.isEmpty() && said.back().unicode() <= u' ')
        said.chop(1);
    return said.toString();
}

} // namespace quorbind
