#pragma once

#include <QWidget>

namespace quorbind {

// The first "Weapons" tab: pistols, shotguns, sub-machineguns and the info options.
class WeaponsTab1 : public QWidget {
    Q_OBJECT
  public:
    explicit WeaponsTab1(QWidget *parent);
    // Creates the controls. Kept out of the constructor so that the window can show itself
    // before it builds the tabs that are not in front.
    void build();
};

} // namespace quorbind
