#include "ui/commands/sharedkeymarks.h"

#include "ui/form/keypicker.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace quorbind {
namespace {

// The tint of a picker whose key is picked elsewhere too.
const QColor SharedTint(255, 214, 214);

QString caption(const QLabel *label) {
    return label ? label->text().trimmed() : QString();
}

} // namespace

SharedKeyMarks::SharedKeyMarks(QList<Row> rows, QObject *parent)
    : QObject(parent), m_rows(std::move(rows)) {
    m_rows.removeIf([](const Row &row) { return !row.picker; });
    for (const Row &row : std::as_const(m_rows)) {
        connect(row.picker, &KeyPicker::currentIndexChanged, this, &SharedKeyMarks::update);
        connect(row.picker, &KeyPicker::editTextChanged, this, &SharedKeyMarks::update);
    }
    update();
}

void SharedKeyMarks::update() {
    // The game's key names are case-sensitive only in one character, which keyValue() keeps.
    QHash<QString, QList<const Row *>> byKey;
    for (const Row &row : std::as_const(m_rows)) {
        if (const QString key = row.picker->keyValue(); !key.isEmpty())
            byKey[key] << &row;
    }
    for (const Row &row : std::as_const(m_rows)) {
        const QList<const Row *> sharing = byKey.value(row.picker->keyValue());
        const bool shared = sharing.size() > 1;
        QStringList others;
        if (shared) {
            for (const Row *other : sharing) {
                if (other != &row)
                    others << caption(other->label);
            }
        }
        const QString tip =
            shared ? tr("%1 is also picked for: %2").arg(row.picker->keyValue(), others.join(u", "))
                   : QString();
        // On the edit field, which covers the picker: the picker's own tooltip is its
        // complaint about text that names no key.
        QLineEdit *edit = row.picker->lineEdit();
        if (!edit)
            continue;
        if (edit->toolTip() != tip)
            edit->setToolTip(tip);
        if (edit->property("sharedKey").toBool() != shared) {
            edit->setProperty("sharedKey", shared);
            QPalette palette = row.picker->palette();
            if (shared)
                palette.setColor(QPalette::Base, SharedTint);
            edit->setPalette(palette);
        }
    }
}

} // namespace quorbind
