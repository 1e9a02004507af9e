#pragma once

#include <QWidget>

namespace quorbind {

// The "Main Controls" tab: slot keys, movement keys and the two attacks.
class MainControlsTab : public QWidget {
    Q_OBJECT
  public:
    explicit MainControlsTab(QWidget *parent);
};

} // namespace quorbind
