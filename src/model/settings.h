#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quorbind {

// The 72 key pickers of the main window by object name, tab by tab in the window's order.
const QStringList &KeyPickerNames();

// What the generators read from the main window, taken at the moment a command runs.
// Pickers and check boxes are keyed by their object names, so the tables that drive the
// builder and the window speak of the same controls.
struct Settings {
    // Key picker object name -> key value (the selected KeyNames entry); absent or empty
    // means the picker is unset and its action gets no line.
    QHash<QString, QString> keys;
    // Object names of the ticked check boxes.
    QSet<QString> ticked;
    // ScrollBar1's position: the sensitivity in whole tenths, 0..300.
    int sensitivityTenths = 0;
    // Edit2 exactly as typed, blanks included.
    QString playerName;

    QString key(const QString &picker) const { return keys.value(picker); }
    bool isTicked(const QString &checkBox) const { return ticked.contains(checkBox); }
};

} // namespace quorbind
