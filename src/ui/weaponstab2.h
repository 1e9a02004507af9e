#pragma once

#include <QWidget>

namespace quorbind {

// The second "Weapons" tab: rifles, the machinegun and equipment.
class WeaponsTab2 : public QWidget {
    Q_OBJECT
  public:
    explicit WeaponsTab2(QWidget *parent);
};

} // namespace quorbind
