#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace quorbind {

// The "Config" tab: the script text and the buttons that write into it.
class ConfigTab : public QWidget {
    Q_OBJECT
  public:
    explicit ConfigTab(QWidget *parent);
    ~ConfigTab() override;

    QPlainTextEdit *scriptArea = nullptr;     // the script that the file commands open and save
    QPushButton *createButton = nullptr;      // "Create"
    QPushButton *clearButton = nullptr;       // "Clear"
    QPushButton *insertAliasButton = nullptr; // "Insert alias"
    QPushButton *checkButton = nullptr;       // "Check"
    QPushButton *readButton = nullptr;        // "Read": the form's settings from the script

    // The list of the last check's findings (or of what Read could not take), hidden until
    // then, with a line under it that shows the current finding whole. It is made when first
    // asked for, not with the tab in front at start.
    QTreeWidget *checkResults();
    // Shows the findings under the script, which gives up some height for them.
    void showCheckResults();
    // The findings put away, the script its full height again.
    void hideCheckResults();

  private:
    // The current finding (the first, before one is chosen) whole, wrapped, under the list.
    void showDetail();

    QGridLayout *m_grid = nullptr;
    QWidget *m_resultsPanel = nullptr; // the list and its detail line
    QTreeWidget *m_checkResults = nullptr;
    QLabel *m_detail = nullptr;
};

} // namespace quorbind
