#pragma once

#include "ui/tabs/deferredtab.h"

class QLabel;
class QLineEdit;

namespace quorbind {

class SensitivityBar;

// The "General Controls" tab: buy, weapon and other keys, the sensitivity and the name.
class GeneralControlsTab : public DeferredTab {
    Q_OBJECT
  public:
    GeneralControlsTab(FormControls &controls, QWidget *parent);

    SensitivityBar *sensitivityBar = nullptr; // sensitivity in tenths, 0..300
    QLabel *sensitivityValue = nullptr;       // the sensitivity shown as a number, or "not set"

    QLineEdit *unusedField = nullptr; // hidden; read by nothing
    QLineEdit *playerName = nullptr;  // as typed, blanks included

    // The "not set" of the sensitivity, worded again after a change of language.
    void retranslate();

  protected:
    void build() override;

  private:
    void showSensitivity();
};

} // namespace quorbind
