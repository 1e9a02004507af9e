#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace quorbind {

// The button column on the window's right edge.
class RightPanel : public QFrame {
    Q_OBJECT
  public:
    explicit RightPanel(QWidget *parent);

    QPushButton *languageButton = nullptr; // "Language"
    QPushButton *exitButton = nullptr;     // closes the main window
    QPushButton *clearAllButton = nullptr; // "Clear all"; Esc presses it
    QPushButton *aboutButton = nullptr;    // "About"
    QLabel *versionLabel = nullptr;        // the version
};

} // namespace quorbind
