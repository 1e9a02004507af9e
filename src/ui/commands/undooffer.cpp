#include "ui/commands/undooffer.h"

#include "ui/form/formundo.h"
#include "ui/language/language.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

bool isInTextArea(const QObject *object) {
    for (; object; object = object->parent()) {
        if (qobject_cast<const QPlainTextEdit *>(object))
            return true;
    }
    return false;
}

} // namespace

UndoOffer::UndoOffer(FormUndo &undo, Commands commands, QStatusBar *bar,
                     const WindowLanguage &language, QObject *parent)
    : QObject(parent), m_undo(undo), m_commands(commands), m_offer(new QWidget(bar)),
      m_message(new QLabel(m_offer)), m_button(new QPushButton(m_offer)) {
    m_offer->setObjectName(u"UndoOffer"_s);
    m_message->setObjectName(u"UndoMessage"_s);
    m_button->setObjectName(u"bbUndoForm"_s);
    auto *row = new QHBoxLayout(m_offer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_message);
    row->addWidget(m_button);
    bar->addWidget(m_offer);
    m_commands.undo->setShortcut(QKeySequence::Undo);
    // Ctrl+Shift+Z on every system, and the system's own key where it has another.
    QList<QKeySequence> redoKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    m_commands.redo->setShortcuts(redoKeys);
    connect(m_commands.undo, &QAction::triggered, &m_undo, &FormUndo::undo);
    connect(m_commands.redo, &QAction::triggered, &m_undo, &FormUndo::redo);
    connect(m_button, &QPushButton::clicked, &m_undo, &FormUndo::undo);
    connect(&m_undo, &FormUndo::changed, this, &UndoOffer::showStep);
    connect(&language, &WindowLanguage::changed, this, &UndoOffer::showStep);
    // A field or picker would take Ctrl+Z for its own undo before the menu's shortcut.
    QApplication::instance()->installEventFilter(this);
    showStep();
}

void UndoOffer::showStep() {
    const auto name = [](const char *what) {
        return what ? QCoreApplication::translate("FormUndo", what) : QString();
    };
    const QString undone = name(m_undo.command());
    m_commands.undo->setEnabled(m_undo.canUndo());
    m_commands.undo->setText(!m_undo.canUndo() ? tr("&Undo") : tr("&Undo ") + undone);
    m_commands.redo->setEnabled(m_undo.canRedo());
    m_commands.redo->setText(!m_undo.canRedo() ? tr("&Redo")
                                               : tr("&Redo ") + name(m_undo.redoCommand()));
    m_message->setText(tr("\"%1\" can be undone.").arg(undone));
    m_button->setText(tr("Undo"));
    m_offer->setVisible(m_undo.canUndo());
}

bool UndoOffer::eventFilter(QObject *watched, QEvent *event) {
    const auto isOurs = [this](const QKeyEvent *key) {
        if (m_undo.canUndo() && key->matches(QKeySequence::Undo))
            return true;
        const QKeySequence pressed(key->keyCombination());
        return m_undo.canRedo() && m_commands.redo->shortcuts().contains(pressed);
    };
    if (event->type() == QEvent::ShortcutOverride && isOurs(static_cast<QKeyEvent *>(event))) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Not delivered to the control, so the window's shortcut gets the key.
        if (widget && widget->window() == m_offer->window() && !isInTextArea(widget))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorbind
