#include "ui/cyclewording.h"

using namespace Qt::StringLiterals;

namespace quorbind {

QString cycleMessage(const CycleResult &result) {
    switch (result.kind) {
    case CycleResult::Kind::Silent:
        return {};
    case CycleResult::Kind::Generated:
        return u"Script generated and placed into edit window"_s;
    case CycleResult::Kind::Refused:
        break;
    }
    const QString what =
        result.refusal == CycleResult::Refusal::WrongName ? u"Wrong name"_s : u"Wrong value"_s;
    return what + u" in field №"_s + QString::number(result.field) + u" = "_s + result.value;
}

QString cycleHeading(CycleMode mode, bool russian) {
    switch (mode) {
    case CycleMode::Names:
        return russian ? u"Имена"_s : u"Cycle names"_s;
    case CycleMode::Sensitivity:
        return russian ? u"Чувствительность мыши"_s : u"Cycle sensitivity"_s;
    case CycleMode::None:
        break;
    }
    return {};
}

QStringList cycleFieldLabels(CycleMode mode) {
    QString stem;
    if (mode == CycleMode::Names)
        stem = u"Name "_s;
    else if (mode == CycleMode::Sensitivity)
        stem = u"Sens "_s;
    QStringList labels;
    for (int field = 1; field <= CycleFieldCount; ++field)
        labels << (stem.isEmpty() ? QString() : stem + QString::number(field) + u' ');
    return labels;
}

} // namespace quorbind
