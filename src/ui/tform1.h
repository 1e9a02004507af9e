/*
 * Declares the main window with its compile and clear handlers and the output text area it keeps.
 */
#pragma once

#include <QMainWindow>

class QPlainTextEdit;
class QPushButton;

namespace quorbind {

// The main window.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

private:
    void bbCompileClick();
    void bbClearClick();

    QPlainTextEdit *CompileWnd = nullptr;
};

} // namespace quorbind
