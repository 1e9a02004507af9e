#pragma once

#include "ui/language/captionedcontrols.h"

#include <QWidget>

class QPlainTextEdit;
class QKeyEvent;
class QPushButton;

namespace quorbind {

// The help window: the help text and a close button. Closing (the button or Esc) only hides it.
// It shows the help in the language installed when it is made, and again in the language
// installed when showHelpText runs.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QPlainTextEdit *textArea = nullptr;
    QPushButton *closeButton = nullptr; // "&Close"
    // The captions that follow the language.
    CaptionedControls captions;

    // Shows the help in the installed translation's language; the text, its scroll place and
    // selection are kept when that is the text already shown.
    void showHelpText();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorbind
