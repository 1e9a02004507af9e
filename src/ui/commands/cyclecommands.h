#pragma once

#include "tools/cyclealiases.h"

#include <QObject>

class QPlainTextEdit;

namespace quorbind {

class CycleTab;
class Dialogs;
class WindowLanguage;

// The "Cycle aliases" tab: the mode buttons relabel it, each filled field enables the next,
// and "Generate" writes the cycle script to CompileWnd.
class CycleCommands : public QObject {
    Q_OBJECT
  public:
    // The captions follow language; dialogs shows the outcome of "Generate" and may be null
    // where no message can be answered (nothing is shown then).
    CycleCommands(CycleTab *cycle, QPlainTextEdit *script, Dialogs *dialogs,
                  const WindowLanguage &language, QObject *parent);

    // "Generate": the script into CompileWnd and the success message, or the refusal message,
    // or, for the silent refusals, nothing.
    void generate();
    // For field number 1..11 (N1..N11): the next field is enabled exactly when this one holds
    // text.
    void enableNextField(int number);
    // Run whenever names or sensitivity mode becomes selected, by the user or by the program.
    void namesModeSelected();
    void sensitivityModeSelected();

  private:
    CycleMode selectedMode() const;
    CycleInputs readInputs() const;
    void setCaptions(CycleMode mode);
    void showMessage(const QString &text);

    CycleTab *m_cycle;
    QPlainTextEdit *m_script;
    Dialogs *m_dialogs;
};

} // namespace quorbind
