#include "ui/app/helpwindow.h"

#include "ui/app/helptext.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/standardbuttons.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quorbind {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(u"Form3"_s);
    setWindowTitle(tr("Help (Помощь)"));
    setFont(windowFont());
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(programIcon());
    // Fixed places rather than a layout: the controls stay put when the window is resized.
    resize(609, 430);
    move(160, 100);

    textArea = new QPlainTextEdit(this);
    textArea->setObjectName(u"Memo1"_s);
    textArea->setGeometry(0, 0, 569, 361);
    textArea->setReadOnly(true);
    textArea->setLineWrapMode(QPlainTextEdit::NoWrap);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showHelpText();

    closeButton = captions.add(Caption::HelpCloseButton,
                               makeStandardButton(this, u"BitBtn1"_s, ButtonKind::Close));
    closeButton->setGeometry(569 - 90, 361 + 16, 90, 27);
}

void HelpWindow::showHelpText() {
    const QString text = helpText().join(u'\n');
    if (text != textArea->toPlainText())
        textArea->setPlainText(text);
}

void HelpWindow::keyPressEvent(QKeyEvent *event) {
    // Keys the text area leaves unused come here; Esc hides the window as its button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorbind
