#include "ui/keypicker.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringListModel>

namespace quorbind {
namespace {

// One model per fixed list, shared by every picker over it: the window has 72 pickers over
// the same 96 names, and a model of their own each would slow the start noticeably.
QStringListModel *sharedModel(const QStringList &entries) {
    static QHash<const QStringList *, QPointer<QStringListModel>> models;
    QPointer<QStringListModel> &model = models[&entries];
    if (!model)
        model = new QStringListModel(entries, QCoreApplication::instance());
    return model.data();
}

} // namespace

KeyPicker::KeyPicker(const QString &objectName, const QStringList &entries, QWidget *parent)
    : QComboBox(parent) {
    setObjectName(objectName);
    setModel(sharedModel(entries));
    // An edit field given this way, rather than by setEditable, spares building the drop-down
    // list before it is first opened. The placeholder completer stops the combo from making
    // its own, which would keep the old entry selected while the text changes: completion is
    // done here instead.
    auto *edit = new QLineEdit(this);
    const QPointer<QCompleter> placeholder = new QCompleter(edit);
    edit->setCompleter(placeholder);
    setLineEdit(edit);
    setCompleter(nullptr);
    delete placeholder.data(); // the combo may have let it go already
    // Typed text never becomes a new entry.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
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

QSize KeyPicker::sizeHint() const {
    return measured(Hint::Preferred);
}

QSize KeyPicker::minimumSizeHint() const {
    return measured(Hint::Minimum);
}

QSize KeyPicker::measured(Hint hint) const {
    // A combo measures every entry for its size; pickers over the same list in the same face
    // and style come out the same, so one measurement serves them all. Measuring each of the
    // window's pickers took most of its start.
    static QHash<QString, QSize> sizes;
    const QString key = QString::number(quintptr(model())) + u'|' + font().key() + u'|' +
                        QString::number(quintptr(style())) + u'|' + QString::number(int(hint));
    auto found = sizes.constFind(key);
    if (found == sizes.constEnd()) {
        found = sizes.insert(key, hint == Hint::Minimum ? QComboBox::minimumSizeHint()
                                                        : QComboBox::sizeHint());
    }
    return *found;
}

void KeyPicker::showPopup() {
    // What setEditable would have set up front: a scroll bar on the list when it is longer
    // than the eight entries shown.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QComboBox::showPopup();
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
