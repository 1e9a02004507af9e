#pragma once

#include "console/running/simulator.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace quorbind::cli {

// Simulation steps and the console's final state written out: as text for a person, as JSON
// for a program. Both list every step's commands frame by frame with the place each was
// written, the step's changes, and then every binding, alias, variable, info key and held
// button.

QString formatSimulationText(const QList<SimulationStep> &steps, const ConsoleState &state);
// The steps alone, as formatSimulationText() writes them, without the state.
QString formatStepsText(const QList<SimulationStep> &steps);
QString formatSimulationJson(const QList<SimulationStep> &steps, const ConsoleState &state);

QJsonObject simulationStepJson(const SimulationStep &step);
QJsonObject consoleStateJson(const ConsoleState &state);

// The names the report gives a step's kind ("script", "press", "release",
// "press-and-release"), how it ended ("finished", "froze", "still-running", "unknown-key") and
// the kind of a change ("bind", "alias", "variable", "info", "button").
const char *stepKindName(SimulationStep::Kind kind);
const char *stepEndName(SimulationStep::End end);
const char *changeKindName(StateChange::Kind kind);

} // namespace quorbind::cli
