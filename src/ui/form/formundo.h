#pragma once

#include "ui/form/formsnapshot.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace quorbind {

// The form's history of commands: a command that changes many controls at once runs through
// it, and each undo takes back one command, the last first, putting back every control that
// command changed; redo does it again. A control the player has changed since keeps the
// player's change. A new command drops what was undone; text areas have their own undo and
// are not part of it.
class FormUndo : public QObject {
    Q_OBJECT
  public:
    // The oldest steps go beyond this many.
    static constexpr qsizetype MaxSteps = 100;

    // form holds the controls (the window's tabs); they must be built before the first record.
    FormUndo(QWidget *form, QObject *parent);

    // Runs a command that changes the form, noting the form before and after it. `what` is the
    // command's name as the player reads it ("Clear all"), a source text of the translation
    // context "FormUndo" (QT_TRANSLATE_NOOP), worded when shown.
    void run(const char *what, const std::function<void()> &command);
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // The command that undo takes back, and the one redo does again; null when there is none.
    const char *command() const { return canUndo() ? m_steps.at(m_done - 1).what : nullptr; }
    const char *redoCommand() const { return canRedo() ? m_steps.at(m_done).what : nullptr; }
    // Puts back what the last command not yet undone changed, where the player has not
    // changed it since; does nothing when there is none.
    void undo();
    // Does the last command undone again, where the player has not changed it since.
    void redo();

  Q_SIGNALS:
    // A step was recorded, taken back or done again.
    void changed();

  private:
    struct Step {
        FormSnapshot before;
        FormSnapshot after;
        const char *what;
    };

    QWidget *m_form;
    QList<Step> m_steps;
    qsizetype m_done = 0; // the steps before this one are done, the others undone
};

} // namespace quorbind
