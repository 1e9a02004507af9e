/*
 * Turns a launch line into console commands. Each "+" argument starts a command and absorbs the
 * plain arguments after it, so "+map de_dust2 -console" gives "map de_dust2".
 */
#include "console/startup/launchline.h"

#include <QProcess>

namespace quorbind {

QStringList launchCommands(const QString &line) {
    const QStringList arguments = QProcess::splitCommand(line);
    QStringList commands;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString &argument = arguments.at(at);
        if (!argument.startsWith(u'+'))
            continue;
        QString command = argument.sliced(1);
        // Advancing `at` here consumes the appended words so the outer loop does not revisit them.
        while (at + 1 < arguments.size() && !arguments.at(at + 1).startsWith(u'+') &&
               !arguments.at(at + 1).startsWith(u'-'))
            command += u' ' + arguments.at(++at);
        commands << command;
    }
    return commands;
}

} // namespace quorbind
