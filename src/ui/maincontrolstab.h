#pragma once

#include <QWidget>

namespace quorbind {

// The "Main Controls" tab: slot keys, movement keys and the two attacks.
class MainControlsTab : public QWidget {
    Q_OBJECT
  public:
    explicit MainControlsTab(QWidget *parent);
    // Creates the controls. Kept out of the constructor so that the window can show itself
    // before it builds the tabs that are not in front.
    void build();
};

} // namespace quorbind
