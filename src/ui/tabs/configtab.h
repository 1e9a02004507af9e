#pragma once

#include <QWidget>

class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace quorbind {

// The "Config" tab: the script text and the buttons that write into it.
class ConfigTab : public QWidget {
    Q_OBJECT
  public:
    explicit ConfigTab(QWidget *parent);

    QPlainTextEdit *scriptArea = nullptr;     // the script that the file commands open and save
    QPushButton *createButton = nullptr;      // "Create"
    QPushButton *clearButton = nullptr;       // "Clear"
    QPushButton *insertAliasButton = nullptr; // "Insert alias"
    QPushButton *checkButton = nullptr;       // "Check"
    QPushButton *readButton = nullptr;        // "Read": the form's settings from the script

    // The list of the last check's findings (or of what Read could not take), hidden until
    // then. It is made when first asked for, not with the tab in front at start.
    QTreeWidget *checkResults();
    // Shows the findings under the script, which gives up some height for them.
    void showCheckResults();

  private:
    QGridLayout *m_grid = nullptr;
    QTreeWidget *m_checkResults = nullptr;
};

} // namespace quorbind
