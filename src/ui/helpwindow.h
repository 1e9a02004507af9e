#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace quorbind {

// The help window: the fixed help text and a close button. Closing only hides it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "&Close"
};

} // namespace quorbind
