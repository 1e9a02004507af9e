#include "ui/keypicker.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quorbind {

KeyPicker::KeyPicker(const QString &objectName, const QStringList &entries, QWidget *parent)
    : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    // The combo's own completer keeps the old entry selected while the text changes and
    // typed text must never become a new entry: completion is done here instead.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    addItems(entries);
    setCurrentIndex(-1);
    // On leaving the field the combo would select an entry equal to the text; here only typing
    // or choosing from the list selects, so text left after Backspace stays unselected.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &KeyPicker::completeTyping);
}

QString KeyPicker::keyValue() const {
    return currentIndex() < 0 ? QString() : currentText();
}

void KeyPicker::deselect() {
    if (currentIndex() >= 0)
        setCurrentIndex(-1);
}

void KeyPicker::keyPressEvent(QKeyEvent *event) {
    // Erasing never completes: the text left after Backspace or Delete selects nothing.
    m_erasing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
    m_erasing = false;
}

int KeyPicker::firstEntryStartingWith(const QString &prefix) const {
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void KeyPicker::completeTyping(const QString &typed) {
    QLineEdit *edit = lineEdit();
    const int caret = edit->cursorPosition();
    const bool typingAtEnd = caret == typed.size();
    const int match =
        (m_erasing || typed.isEmpty() || !typingAtEnd) ? -1 : firstEntryStartingWith(typed);
    if (match >= 0) {
        setCurrentIndex(match);
        const QString entry = itemText(match);
        edit->setText(entry);
        edit->setSelection(entry.size(), typed.size() - entry.size());
        return;
    }
    // Dropping the selection empties the edit field, so the typed text is put back.
    setCurrentIndex(-1);
    edit->setText(typed);
    edit->setCursorPosition(caret);
}

} // namespace quorbind
