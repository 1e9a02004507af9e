#pragma once

#include "ui/tabs/deferredtab.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorbind {

class KeyPicker;

// The "aliases" tab: a compound buy alias and its key, written to a scratch text area.
class AliasesTab : public DeferredTab {
    Q_OBJECT
  public:
    AliasesTab(FormControls &controls, QWidget *parent);

    QLineEdit *aliasName = nullptr;
    KeyPicker *primaryWeapon = nullptr; // option pickers, read by position
    KeyPicker *secondaryWeapon = nullptr;
    KeyPicker *primaryClips = nullptr;
    KeyPicker *secondaryClips = nullptr;
    KeyPicker *armor = nullptr;
    KeyPicker *flashbangs = nullptr;
    KeyPicker *aliasKey = nullptr;
    QCheckBox *heGrenade = nullptr;
    QCheckBox *smokeGrenade = nullptr;
    QCheckBox *defusalKit = nullptr;
    QCheckBox *nightVision = nullptr;
    QPushButton *generateButton = nullptr;   // "Generate bind"
    QPushButton *clearFieldButton = nullptr; // "Clear field"
    QPlainTextEdit *aliasArea = nullptr;

  protected:
    void build() override;
};

} // namespace quorbind
