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

// Shows the form's undo step where the player finds it: a message with an Undo button in
// the status bar while there is a step, and the Edit menu's command, named after the
// command it takes back. Ctrl+Z runs it while the focus is outside the text areas, fields
// and pickers included: their own undo has nothing to take back after a form command.
class UndoOffer : public QObject {
    Q_OBJECT
  public:
    UndoOffer(FormUndo &undo, QAction *command, QStatusBar *bar, const WindowLanguage &language,
              QObject *parent);

    QWidget *offer() const { return m_offer; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void showStep();

    FormUndo &m_undo;
    QAction *m_command;
    QWidget *m_offer;
    QLabel *m_message;
    QPushButton *m_button;
};

} // namespace quorbind
