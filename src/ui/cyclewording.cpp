#include "ui/cyclewording.h"

namespace quorbind {

QString cycleMessage(const CycleResult &result) {
    switch (result.kind) {
    case CycleResult::Kind::Silent:
        return {};
    case CycleResult::Kind::Generated:
        return u"Script generated and placed into edit window"_qs;
    case CycleResult::Kind::Refused:
        break;
    }
    const QString what =
        result.refusal == CycleResult::Refusal::WrongName ? u"Wrong name"_qs : u"Wrong value"_qs;
    return what + u" in field №"_qs + QString::number(result.field) + u" = "_qs + result.value;
}

QString cycleHeading(CycleMode mode, bool russian) {
    switch (mode) {
    case CycleMode::Names:
        return russian ? u"Имена"_qs : u"Cycle names"_qs;
    case CycleMode::Sensitivity:
        return russian ? u"Чувствительность мыши"_qs : u"Cycle sensitivity"_qs;
    case CycleMode::None:
        break;
    }
    return {};
}

QStringList cycleFieldLabels(CycleMode mode) {
    QString stem;
    if (mode == CycleMode::Names)
        stem = u"Name "_qs;
    else if (mode == CycleMode::Sensitivity)
        stem = u"Sens "_qs;
    QStringList labels;
    for (int field = 1; field <= CycleFieldCount; ++field)
        labels << (stem.isEmpty() ? QString() : stem + QString::number(field) + u' ');
    return labels;
}

} // namespace quorbind
