#pragma once

#include "ui/tabs/deferredtab.h"
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorbind {

class KeyPicker;

// The "Cycle aliases" tab: up to twelve names or sensitivities that a key steps through.
class CycleTab : public DeferredTab {
    Q_OBJECT
  public:
    CycleTab(FormControls &controls, QWidget *parent);

    QGroupBox *modeBox = nullptr;
    QRadioButton *namesMode = nullptr; // selected at start
    QRadioButton *sensitivityMode = nullptr;
    QLabel *heading = nullptr; // the heading, which follows the mode
    QGroupBox *valuesBox = nullptr;
    QList<QLineEdit *> fields;             // N1..N12; only N1 enabled at start
    QList<QLabel *> fieldLabels;           // Label86..Label97, the labels of N1..N12
    KeyPicker *nextKey = nullptr;          // "Next value"
    KeyPicker *previousKey = nullptr;      // "Previous value "
    QPushButton *generateButton = nullptr; // "Generate"

  protected:
    void build() override;
};

} // namespace quorbind
