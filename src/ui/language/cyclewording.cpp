#include "ui/language/cyclewording.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorbind {

QString cycleMessage(const Result<QStringList, CycleRefusal> &result) {
    if (result.ok())
        return QCoreApplication::translate("CycleWording",
                                           "Script generated and placed into edit window");
    const CycleRefusal &refusal = result.reason();
    switch (refusal.kind) {
    case CycleRefusal::Kind::NoMode:
        return QCoreApplication::translate("CycleWording",
                                           "Choose what to cycle: names or sensitivity.");
    case CycleRefusal::Kind::TooFewValues:
        return QCoreApplication::translate(
            "CycleWording", "Fill in at least two fields: one value makes no cycle.");
    case CycleRefusal::Kind::NoForwardKey:
        return QCoreApplication::translate("CycleWording", "Choose the forward key.");
    case CycleRefusal::Kind::NoBackKey:
        return QCoreApplication::translate("CycleWording", "Choose the back key.");
    case CycleRefusal::Kind::WrongName:
    case CycleRefusal::Kind::WrongValue:
        break;
    }
    const bool name = refusal.kind == CycleRefusal::Kind::WrongName;
    const QString what = name ? QCoreApplication::translate("CycleWording", "Wrong name")
                              : QCoreApplication::translate("CycleWording", "Wrong value");
    return what + QCoreApplication::translate("CycleWording", " in field №") +
           QString::number(refusal.field) + u" = "_s + refusal.value;
}

QString cycleHeading(CycleMode mode) {
    switch (mode) {
    case CycleMode::Names:
        return QCoreApplication::translate("CycleWording", "Cycle names");
    case CycleMode::Sensitivity:
        return QCoreApplication::translate("CycleWording", "Cycle sensitivity");
    case CycleMode::None:
        break;
    }
    return {};
}

QStringList cycleFieldLabels(CycleMode mode) {
    QString stem;
    if (mode == CycleMode::Names)
        stem = QCoreApplication::translate("CycleWording", "Name ");
    else if (mode == CycleMode::Sensitivity)
        stem = QCoreApplication::translate("CycleWording", "Sens ");
    QStringList labels;
    for (int field = 1; field <= CycleFieldCount; ++field)
        labels << (stem.isEmpty() ? QString() : stem + QString::number(field) + u' ');
    return labels;
}

} // namespace quorbind
