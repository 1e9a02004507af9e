#pragma once

#include "ui/tabs/deferredtab.h"

namespace quorbind {

// The second "Weapons" tab: rifles, the machinegun and equipment.
class WeaponsTab2 : public DeferredTab {
    Q_OBJECT
  public:
    WeaponsTab2(FormControls &controls, QWidget *parent);

  protected:
    void build() override;
};

} // namespace quorbind
