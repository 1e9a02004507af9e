#pragma once

#include "ui/form/formsnapshot.h"

#include <QObject>
#include <QString>

#include <functional>

#include <optional>

class QWidget;

namespace quorbind {

// The window's one undo step for the form: a command that changes many controls at once
// runs through it, and one undo puts back every control that the command changed. A control
// the player has changed since keeps the player's change. A new command replaces the step;
// text areas have their own undo and are not part of it.
class FormUndo : public QObject {
    Q_OBJECT
  public:
    // form holds the controls (the window's tabs); they must be built before the first record.
    FormUndo(QWidget *form, QObject *parent);

    // Runs a command that changes the form, noting the form before and after it. `what` is the
    // command's name as the player reads it ("Clear all"), a source text of the translation
    // context "FormUndo" (QT_TRANSLATE_NOOP), worded when shown.
    void run(const char *what, const std::function<void()> &command);
    bool canUndo() const { return m_before.has_value(); }
    // The command that undo takes back; null when there is none.
    const char *command() const { return m_what; }
    // Puts back what the last command changed, where the player has not changed it since;
    // does nothing when there is no step.
    void undo();

  Q_SIGNALS:
    // A step was recorded or taken back.
    void changed();

  private:
    QWidget *m_form;
    std::optional<FormSnapshot> m_before;
    std::optional<FormSnapshot> m_after;
    const char *m_what = nullptr;
};

} // namespace quorbind
