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

UndoOffer::UndoOffer(FormUndo &undo, QAction *command, QStatusBar *bar,
                     const WindowLanguage &language, QObject *parent)
    : QObject(parent), m_undo(undo), m_command(command), m_offer(new QWidget(bar)),
      m_message(new QLabel(m_offer)), m_button(new QPushButton(m_offer)) {
    m_offer->setObjectName(u"UndoOffer"_s);
    m_message->setObjectName(u"UndoMessage"_s);
    m_button->setObjectName(u"bbUndoForm"_s);
    auto *row = new QHBoxLayout(m_offer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_message);
    row->addWidget(m_button);
    bar->addWidget(m_offer);
    m_command->setShortcut(QKeySequence::Undo);
    connect(m_command, &QAction::triggered, &m_undo, &FormUndo::undo);
    connect(m_button, &QPushButton::clicked, &m_undo, &FormUndo::undo);
    connect(&m_undo, &FormUndo::changed, this, &UndoOffer::showStep);
    connect(&language, &WindowLanguage::changed, this, &UndoOffer::showStep);
    // A field or picker would take Ctrl+Z for its own undo before the menu's shortcut.
    QApplication::instance()->installEventFilter(this);
    showStep();
}

void UndoOffer::showStep() {
    const char *what = m_undo.command();
    const QString name = what ? QCoreApplication::translate("FormUndo", what) : QString();
    m_command->setEnabled(m_undo.canUndo());
    m_command->setText(!m_undo.canUndo() ? tr("&Undo") : tr("&Undo ") + name);
    m_message->setText(tr("\"%1\" can be undone.").arg(name));
    m_button->setText(tr("Undo"));
    m_offer->setVisible(m_undo.canUndo());
}

bool UndoOffer::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride && m_undo.canUndo() &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Not delivered to the control, so the window's shortcut gets the key.
        if (widget && widget->window() == m_offer->window() && !isInTextArea(widget))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorbind
