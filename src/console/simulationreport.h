#pragma once

#include "console/simulator.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace quorbind {

// Simulation steps and the console's final state written out: as text for a person, as JSON
// for a program. Both list every step's commands frame by frame with the place each was
// written, the step's changes, and then every binding, alias, variable, info key and held
// button.

QString formatSimulationText(const QList<SimulationStep> &steps, const ConsoleState &state);
QString formatSimulationJson(const QList<SimulationStep> &steps, const ConsoleState &state);

QJsonObject simulationStepJson(const SimulationStep &step);
QJsonObject consoleStateJson(const ConsoleState &state);

// "simulate FILE [--press KEY]... [--release KEY]... [--format text|json]": runs the script
// file (Windows-1251, or UTF-8 when its bytes are; exec finding the files beside it), then the key
// steps in the order given, and prints them and the final state to `out`. Returns the exit status:
// 0 done, 1 a step froze, 2 the arguments are wrong, a key has no such name or the file cannot be
// read (said on `err`). `args` are the arguments after "simulate".
int runSimulateCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace quorbind
