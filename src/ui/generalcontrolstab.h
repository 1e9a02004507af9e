#pragma once

#include "ui/deferredtab.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace quorbind {

// The "General Controls" tab: buy, weapon and other keys, the sensitivity and the name.
class GeneralControlsTab : public DeferredTab {
    Q_OBJECT
  public:
    GeneralControlsTab(FormControls &controls, QWidget *parent);

    QScrollBar *ScrollBar1 = nullptr; // sensitivity in tenths, 0..300
    QLabel *Label112 = nullptr;       // the sensitivity shown as a number
    QLineEdit *Edit1 = nullptr;       // hidden; read by nothing
    QLineEdit *Edit2 = nullptr;       // the player name

  protected:
    void build() override;
};

} // namespace quorbind
