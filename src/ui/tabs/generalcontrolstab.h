#pragma once

#include "ui/tabs/deferredtab.h"

class QDoubleSpinBox;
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
    // The sensitivity as a number, or "not set" (hidden: the number box shows it).
    QLabel *sensitivityValue = nullptr;
    // The sensitivity typed as a number; its lowest step, below 0, is "not set".
    QDoubleSpinBox *sensitivityBox = nullptr;

    QLineEdit *unusedField = nullptr; // hidden; read by nothing
    QLineEdit *playerName = nullptr;  // as typed, blanks included

    // The "not set" of the sensitivity, worded again after a change of language.
    void retranslate();

  protected:
    void build() override;

  private:
    void showSensitivity();
    void takeTypedSensitivity(double value);
};

} // namespace quorbind
