#pragma once

#include <QWidget>

namespace quorbind {

// The second "Weapons" tab: rifles, the machinegun and equipment.
class WeaponsTab2 : public QWidget {
    Q_OBJECT
  public:
    explicit WeaponsTab2(QWidget *parent);
    // Creates the controls. Kept out of the constructor so that the window can show itself
    // before it builds the tabs that are not in front.
    void build();
};

} // namespace quorbind
