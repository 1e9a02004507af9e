#pragma once

#include "ui/tabs/deferredtab.h"

namespace quorbind {

// The "Main Controls" tab: slot keys, movement keys and the two attacks.
class MainControlsTab : public DeferredTab {
    Q_OBJECT
  public:
    MainControlsTab(FormControls &controls, QWidget *parent);

  protected:
    void build() override;
};

} // namespace quorbind
