#pragma once

#include "script/fileidentity.h"
#include "script/scriptencoding.h"
#include "script/scriptfile.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QFileSystemWatcher;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace quorbind {

class Dialogs;

// The File menu's commands on the script text: Open, Save and Save As, the enabled state of
// "&Save", "Clear", and the questions that keep a script from being lost: unsaved text is
// not dropped unasked, and a file that another program changed is not overwritten unasked.
//
// "&Save" is enabled while there is a file to save to (currentFileName) and the text carries
// its modified mark. The mark is the document's own: edits and appended lines set it; a load
// and "Clear" clear it; saving leaves it set, so that the next change enables "&Save" again.
// Whether the script holds unsaved work is a separate matter: the text is compared with the
// one last loaded or saved, so an edit undone asks nothing.
//
// The file is written back in the encoding it was read in (new files: Windows-1251); the
// encoding is shown in the window's status bar, where the next save's can be chosen.
class FileCommands : public QObject {
    Q_OBJECT
  public:
    using Loader = Result<scriptfile::LoadedScript, FileProblem> (*)(const QString &path);

    // dialogs may be null: then no dialog is shown, no question asked and no error reported.
    // load reads a script file; the default is the real one. When window is a main window,
    // the encoding indicator goes into its status bar, which the window must make room for.
    FileCommands(QPlainTextEdit *area, QAction *save, Dialogs *dialogs, QWidget *window,
                 Loader load = &scriptfile::load);

    // The file that "&Save" writes: the one last opened or saved with "Save &As".
    const QString &currentFileName() const { return m_currentFileName; }
    // The encoding the next save writes.
    ScriptEncoding encoding() const { return m_encoding; }
    // The status bar's button that shows and changes that encoding.
    QToolButton *encodingButton() const { return m_encodingButton; }
    void setEncoding(ScriptEncoding encoding);
    // The window's text as the bytes the game reads from the file when it is saved: in the
    // file's encoding, with CR LF line breaks.
    Result<QByteArray, UnencodableCharacter> scriptBytes() const;

    void open();
    // Opens that file as Open does once it is chosen (the command line, a dropped file, File
    // → Recent): unsaved text is asked about first, and a file that cannot be read is
    // reported. Returns whether the file is now the one shown.
    bool openFile(const QString &path);
    // Both return whether the text was written.
    bool save();
    bool saveAs();
    // The change event of the text area.
    void updateSaveItem();

    // "Clear": unsaved text is asked about first; then the text goes as one edit that undo
    // brings back, and its mark is cleared; "&Save" keeps its state.
    void clearText();
    // Asks whether to save a script that holds unsaved work, and saves it when told to.
    // Returns false when the command that asked must stop (Cancel, or the save failed or was
    // cancelled).
    bool mayDropText();
    // Looks at the open file now, as the file watcher does when the file changes.
    void checkFileOnDisk();
    // Whether the text differs from the file as last loaded or saved (from nothing, for a
    // new script), whatever the text is: an empty text too.
    bool hasUnsavedWork() const;
    // The filter the Open and Save dialogs show, in "Description|masks|..." form.
    QString scriptFilter() const;

  Q_SIGNALS:
    // A file was opened or saved under a name: File → Recent takes it.
    void fileUsed(const QString &path);
    // A file's text was shown in place of the script before (opened or read again).
    void fileShown();
    // The file name or whether the text is unsaved may have changed: the title follows.
    void stateChanged();

  private:
    QString text() const;
    bool openChosen(const QString &path);
    bool writeTo(const QString &path);
    // Shows a file read, after the questions its content calls for; false if not shown.
    bool takeLoaded(const QString &path, const scriptfile::LoadedScript &loaded);
    void follow(const QString &path);
    void replaceText(const QString &text);
    void showError(const QString &message);
    void showEncoding();

    QPlainTextEdit *m_area;
    QAction *m_save;
    Dialogs *m_dialogs;
    QWidget *m_window;
    Loader m_load;
    QString m_currentFileName;
    QString m_storedText; // the text as last loaded or saved
    // Whether the text may differ from m_storedText: a 1 MB text takes 20 ms to read out.
    bool m_editedSinceStored = false;
    FileIdentity m_identity;                // the file as last loaded or saved
    std::optional<FileIdentity> m_reported; // a change already offered, not asked again
    ScriptEncoding m_encoding;
    bool m_replacing = false; // while the text is replaced, its change events are not edits
    bool m_checking = false;  // while a change on disk is dealt with
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle; // waits for a burst of change signals to end
    QToolButton *m_encodingButton;
};

} // namespace quorbind
