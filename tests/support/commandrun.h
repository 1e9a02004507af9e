#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace quorbind::testing {

// What a command printed, and the status it ended with (-1: it did not end normally).
struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs a subcommand's function as the program's main would, with what it prints collected.
template <typename Command>
CommandRun runCommand(const Command &command, const QStringList &arguments) {
    CommandRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = command(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

} // namespace quorbind::testing
