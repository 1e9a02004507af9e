#pragma once

#include "ui/formsnapshot.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace quorbind {

// A command's name as the player reads it, in both languages ("Clear all").
struct CommandName {
    QString english;
    QString russian;
};

// The window's one undo step for the form: a command that changes many controls at once
// records the form first, and one undo puts every control back as it was. A new record
// replaces the step; text areas have their own undo and are not part of it.
class FormUndo : public QObject {
    Q_OBJECT
  public:
    // form holds the controls (the window's tabs); they must be built before the first record.
    FormUndo(QWidget *form, QObject *parent);

    // Call right before the command changes the form.
    void record(const CommandName &what);
    bool canUndo() const { return m_before.has_value(); }
    // The command that undo takes back; empty names when there is none.
    const CommandName &command() const { return m_what; }
    // Puts the form back as the last record found it; does nothing when there is no step.
    void undo();

  Q_SIGNALS:
    // A step was recorded or taken back.
    void changed();

  private:
    QWidget *m_form;
    std::optional<FormSnapshot> m_before;
    CommandName m_what;
};

} // namespace quorbind
