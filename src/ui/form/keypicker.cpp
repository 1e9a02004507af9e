#include "ui/form/keypicker.h"

#include "console/reading/keytable.h"
#include "ui/form/keycapture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStringListModel>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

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
    // Leaving the field or Enter: text equal to an entry is that entry, whatever its case.
    connect(lineEdit(), &QLineEdit::editingFinished, this, &KeyPicker::selectTypedEntry);
    connect(lineEdit(), &QLineEdit::textChanged, this, &KeyPicker::showValidity);
}

QString KeyPicker::keyValue() const {
    if (currentIndex() >= 0)
        return currentText();
    const int equal = entryEqualTo(currentText());
    return equal < 0 ? QString() : itemText(equal);
}

bool KeyPicker::setKeyValue(const QString &name) {
    const int entry = entryForKey(name);
    if (entry < 0) {
        deselect();
        return name.isEmpty();
    }
    if (keyValue() != itemText(entry))
        setCurrentIndex(entry);
    return true;
}

int KeyPicker::entryForKey(const QString &name) const {
    const int number = engineKeyNumber(name);
    if (number < 0)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (engineKeyNumber(itemText(i)) == number)
            return i;
    }
    return -1;
}

bool KeyPicker::holdsUnknownText() const {
    return !currentText().isEmpty() && keyValue().isEmpty();
}

QString KeyPicker::shownName() const {
    QStringList parts;
    for (const QPointer<QLabel> &label : m_captions) {
        if (label && !label->text().trimmed().isEmpty())
            parts << label->text().trimmed();
    }
    return parts.isEmpty() ? objectName() : parts.join(u' ');
}

void KeyPicker::setCaptionLabels(QLabel *label, QLabel *label2) {
    m_captions[0] = label;
    m_captions[1] = label2;
}

int KeyPicker::entryEqualTo(const QString &text) const {
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void KeyPicker::selectTypedEntry() {
    if (currentIndex() >= 0 && currentText() == itemText(currentIndex()))
        return;
    const int equal = entryEqualTo(currentText());
    if (equal >= 0)
        setCurrentIndex(equal);
}

void KeyPicker::retranslate() {
    showValidity();
}

void KeyPicker::showValidity() {
    const bool unknown = holdsUnknownText();
    if (unknown) {
        const QString text = currentText();
        setToolTip(tr("\"") + text +
                   tr("\" names no key: pick a key from the list or clear the field."));
    } else {
        setToolTip(QString());
    }
    if (property("invalid").toBool() != unknown) {
        setProperty("invalid", unknown);
        update();
    }
}

void KeyPicker::paintEvent(QPaintEvent *event) {
    QComboBox::paintEvent(event);
    if (!property("invalid").toBool())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void KeyPicker::enableKeyCapture() {
    m_capturesKeys = true;
    lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lineEdit(), &QWidget::customContextMenuRequested, this, &KeyPicker::showContextMenu);
}

void KeyPicker::showContextMenu(const QPoint &at) {
    QMenu *menu = lineEdit()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *capture = new QAction(tr("Press a key…"), menu);
    capture->setObjectName(u"PressKey"_s);
    capture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(capture, &QAction::triggered, this, &KeyPicker::startKeyCapture);
    menu->insertAction(menu->actions().value(0), capture);
    menu->insertSeparator(menu->actions().value(1));
    menu->popup(lineEdit()->mapToGlobal(at));
}

void KeyPicker::startKeyCapture() {
    if (!m_capturesKeys || m_capturing)
        return;
    m_capturing = true;
    m_indexBeforeCapture = currentIndex();
    m_textBeforeCapture = currentText();
    setCurrentIndex(-1);
    lineEdit()->clear();
    lineEdit()->setPlaceholderText(tr("Press a key…"));
    setFocus(Qt::OtherFocusReason);
    // The next press anywhere in the program is the key, not a command or a click.
    QApplication::instance()->installEventFilter(this);
}

void KeyPicker::finishCapture(const QString &keyName) {
    QApplication::instance()->removeEventFilter(this);
    m_capturing = false;
    lineEdit()->setPlaceholderText(QString());
    const int entry = keyName.isEmpty() ? -1 : findText(keyName, Qt::MatchFixedString);
    if (entry >= 0) {
        setCurrentIndex(entry);
    } else {
        setCurrentIndex(m_indexBeforeCapture);
        if (m_indexBeforeCapture < 0)
            lineEdit()->setText(m_textBeforeCapture);
    }
}

bool KeyPicker::eventFilter(QObject *watched, QEvent *event) {
    if (!m_capturing)
        return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here so that no shortcut runs; the press itself follows.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            finishCapture(QString());
            return true;
        }
        const QString name = consoleKeyName(*key);
        // A key the list does not hold waits for another.
        if (findText(name, Qt::MatchFixedString) >= 0)
            finishCapture(name);
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonPress: {
        const QString name = consoleMouseButtonName(static_cast<QMouseEvent *>(event)->button());
        if (!name.isEmpty())
            finishCapture(name);
        return true;
    }
    case QEvent::Wheel: {
        const QString name = consoleWheelName(static_cast<QWheelEvent *>(event)->angleDelta().y());
        if (!name.isEmpty())
            finishCapture(name);
        return true;
    }
    default:
        return QComboBox::eventFilter(watched, event);
    }
}

void retranslatePickers(QWidget *root) {
    const auto pickers = root->findChildren<KeyPicker *>();
    for (KeyPicker *picker : pickers)
        picker->retranslate();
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
    if (m_capturesKeys && event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_K)) {
        startKeyCapture();
        event->accept();
        return;
    }
    // Esc on a completion takes back the completed part only: the window behind never sees
    // it, where it would clear the whole form.
    QLineEdit *edit = lineEdit();
    if (event->keyCombination() == QKeyCombination(Qt::Key_Escape) && edit->hasSelectedText() &&
        edit->selectionStart() > 0 && edit->selectionEnd() == edit->text().size()) {
        const QString typed = edit->text().left(edit->selectionStart());
        setCurrentIndex(-1);
        edit->setText(typed);
        event->accept();
        return;
    }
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

QLabel *KeyPicker::captionLabel() const {
    return m_captions[0];
}

} // namespace quorbind
