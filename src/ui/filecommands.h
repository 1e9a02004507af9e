#pragma once

#include "script/scriptfile.h"

#include <QObject>
#include <QString>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace quorbind {

class Dialogs;

// The File menu's commands on the script text: Open, Save and Save As, the enabled state of
// "&Save", and the question that keeps an unsaved script from being dropped unasked.
//
// "&Save" is enabled while there is a file to save to (CurrentFileName) and the text carries
// its modified mark. The mark is the document's own: edits and appended lines set it; a load
// and "Clear" clear it; saving leaves it set, so that the next change enables "&Save" again.
// Whether the script holds unsaved work is a separate matter: the text is compared with the
// one last loaded or saved, so an edit undone asks nothing.
class FileCommands : public QObject {
    Q_OBJECT
  public:
    using Loader = scriptfile::LoadResult (*)(const QString &path);

    // dialogs may be null: then no dialog is shown, no question asked and no error reported.
    // load reads a script file; the default is the real one.
    FileCommands(QPlainTextEdit *area, QAction *save, Dialogs *dialogs, QWidget *window,
                 Loader load = &scriptfile::load);

    // The file that "&Save" writes: the one last opened or saved with "Save &As".
    const QString &CurrentFileName() const { return m_currentFileName; }

    void Open1Click();
    // Both return whether the text was written.
    bool Save1Click();
    bool SaveAs1Click();
    // The change event of the text area.
    void CompileWndChange();

    // "Clear": empties the text and clears its mark; "&Save" keeps its state.
    void clearText();
    // Asks whether to save a script that holds unsaved work, and saves it when told to.
    // Returns false when the command that asked must stop (Cancel, or the save failed or was
    // cancelled).
    bool mayDropText();

  private:
    QString text() const;
    bool hasUnsavedWork() const;
    bool writeTo(const QString &path);
    void replaceText(const QString &text);
    void showError(const QString &message);

    QPlainTextEdit *m_area;
    QAction *m_save;
    Dialogs *m_dialogs;
    QWidget *m_window;
    Loader m_load;
    QString m_currentFileName;
    QString m_storedText;     // the text as last loaded or saved
    bool m_replacing = false; // while the text is replaced, its change events are not edits
};

} // namespace quorbind
