#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace quorbind {

// The "Config" tab: the script text and the buttons that write into it.
class ConfigTab : public QWidget {
    Q_OBJECT
  public:
    explicit ConfigTab(QWidget *parent);

    QPlainTextEdit *CompileWnd = nullptr; // the script that the file commands open and save
    QPushButton *bbCompile = nullptr;     // "Create"
    QPushButton *bbClear = nullptr;       // "Clear"
    QPushButton *bbAlias = nullptr;       // "Insert alias"
    QPushButton *bbCheck = nullptr;       // "Check"
    QPushButton *bbRead = nullptr;        // "Read": the form's settings from the script
    QTreeWidget *CheckResults = nullptr;  // the findings of the last check; hidden until then

    // Shows the findings under the script, which gives up some height for them.
    void showCheckResults();
};

} // namespace quorbind
