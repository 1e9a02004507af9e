#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace quorbind {

// The "General Controls" tab: buy, weapon and other keys, the sensitivity and the name.
class GeneralControlsTab : public QWidget {
    Q_OBJECT
  public:
    explicit GeneralControlsTab(QWidget *parent);
    // Creates the controls. Kept out of the constructor so that the window can show itself
    // before it builds the tabs that are not in front.
    void build();

    QScrollBar *ScrollBar1 = nullptr; // sensitivity in tenths, 0..300
    QLabel *Label112 = nullptr;       // the sensitivity shown as a number
    QLineEdit *Edit1 = nullptr;       // hidden; read by nothing
    QLineEdit *Edit2 = nullptr;       // the player name
};

} // namespace quorbind
