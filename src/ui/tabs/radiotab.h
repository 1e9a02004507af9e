#pragma once

#include "ui/tabs/deferredtab.h"

namespace quorbind {

// The "Radio" tab: a key for each radio message that 1.6 and Condition Zero send by name,
// in three boxes as the game's three radio menus hold them. The window shows it only for
// those versions.
class RadioTab : public DeferredTab {
    Q_OBJECT
  public:
    RadioTab(FormControls &controls, QWidget *parent);

  protected:
    void build() override;
};

} // namespace quorbind
