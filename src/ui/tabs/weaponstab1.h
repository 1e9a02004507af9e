#pragma once

#include "ui/tabs/deferredtab.h"

namespace quorbind {

// The first "Weapons" tab: pistols, shotguns, sub-machineguns and the info options.
class WeaponsTab1 : public DeferredTab {
    Q_OBJECT
  public:
    WeaponsTab1(FormControls &controls, QWidget *parent);

  protected:
    void build() override;
};

} // namespace quorbind
