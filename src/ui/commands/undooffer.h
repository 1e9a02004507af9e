#pragma once

#include <QObject>

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

namespace quorbind {

class FormUndo;
class WindowLanguage;

// Shows the form's history where the player finds it: a message with an Undo button in
// the status bar while there is a step to undo, and the Edit menu's Undo and Redo, named
// after the commands they take back and do again. Ctrl+Z and Ctrl+Shift+Z run them while the
// focus is outside the text areas, fields and pickers included: their own undo has nothing to
// take back after a form command.
class UndoOffer : public QObject {
    Q_OBJECT
  public:
    struct Commands {
        QAction *undo;
        QAction *redo;
    };
    UndoOffer(FormUndo &undo, Commands commands, QStatusBar *bar, const WindowLanguage &language,
              QObject *parent);

    QWidget *offer() const { return m_offer; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void showStep();

    FormUndo &m_undo;
    Commands m_commands;
    QWidget *m_offer;
    QLabel *m_message;
    QPushButton *m_button;
};

} // namespace quorbind
