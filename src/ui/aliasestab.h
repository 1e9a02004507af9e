#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorbind {

class KeyPicker;

// The "aliases" tab: a compound buy alias and its key, written to a scratch text area.
class AliasesTab : public QWidget {
    Q_OBJECT
  public:
    explicit AliasesTab(QWidget *parent);
    // Creates the controls. Kept out of the constructor so that the window can show itself
    // before it builds the tabs that are not in front.
    void build();

    QLineEdit *AlName = nullptr;
    KeyPicker *ComboPW = nullptr; // option pickers, read by position
    KeyPicker *ComboSW = nullptr;
    KeyPicker *ComboPC = nullptr;
    KeyPicker *ComboSC = nullptr;
    KeyPicker *ComboArmor = nullptr;
    KeyPicker *ComboFlash = nullptr;
    KeyPicker *ComboAB = nullptr; // the alias key
    QCheckBox *CheckHE = nullptr;
    QCheckBox *CheckSG = nullptr;
    QCheckBox *CheckDK = nullptr;
    QCheckBox *CheckNVG = nullptr;
    QPushButton *bbGen = nullptr;   // "Generate bind"
    QPushButton *bbErase = nullptr; // "Clear field"
    QPlainTextEdit *AliasWnd = nullptr;
};

} // namespace quorbind
