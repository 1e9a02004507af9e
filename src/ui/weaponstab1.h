#pragma once

#include <QWidget>

namespace quorbind {

// The first "Weapons" tab: pistols, shotguns, sub-machineguns and the info options.
class WeaponsTab1 : public QWidget {
    Q_OBJECT
  public:
    explicit WeaponsTab1(QWidget *parent);
};

} // namespace quorbind
