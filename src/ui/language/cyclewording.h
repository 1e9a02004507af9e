#pragma once

#include "tools/cyclealiases.h"

#include <QString>
#include <QStringList>

namespace quorbind {

// What the window says after "Generate": "Script generated and placed into edit window", or
// "Wrong name in field №" / "Wrong value in field №" + the field + " = " + the value, or what
// is missing (a mode, a second value, a key); translated.
QString cycleMessage(const Result<QStringList, CycleRefusal> &result);

// The cycle tab's heading for a mode: "Cycle names" / "Имена" and "Cycle sensitivity" /
// "Чувствительность мыши"; empty for CycleMode::None.
QString cycleHeading(CycleMode mode);
// The field labels: "Name 1 ".."Name 12 " or "Sens 1 ".."Sens 12 " (each ends in a blank), or
// their translation; empty strings for CycleMode::None.
QStringList cycleFieldLabels(CycleMode mode);

} // namespace quorbind
