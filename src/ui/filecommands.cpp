#include "ui/filecommands.h"

#include "ui/dialogs.h"
#include "ui/textareas.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

const QString ScriptFilter = u"Config files *.cs|*.cs|default config files *.cfg|*.cfg"_s;

// Sets a flag for the length of a scope, whichever way the scope is left.
class FlagScope {
  public:
    explicit FlagScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

  private:
    bool &m_flag;
};

} // namespace

FileCommands::FileCommands(QPlainTextEdit *area, QAction *save, Dialogs *dialogs, QWidget *window,
                           Loader load)
    : QObject(window), m_area(area), m_save(save), m_dialogs(dialogs), m_window(window),
      m_load(load) {
    // textChanged comes before the mark is cleared when the whole text is set, and an undo
    // back to the clean state clears the mark after the text changed: the state follows both.
    connect(m_area, &QPlainTextEdit::textChanged, this, &FileCommands::CompileWndChange);
    connect(m_area, &QPlainTextEdit::modificationChanged, this, &FileCommands::CompileWndChange);
}

void FileCommands::Open1Click() {
    if (!m_dialogs || !mayDropText())
        return;
    const Dialogs::FileChoice choice = m_dialogs->openFile(m_window, ScriptFilter, u"cs"_s);
    // A missing name or a folder is no file to open; the dialog lets either be typed.
    if (!choice.accepted || !QFileInfo(choice.fileName).isFile())
        return;
    const scriptfile::LoadResult loaded = m_load(choice.fileName);
    if (!loaded.ok()) {
        // Nothing changes: the file that failed must not become the target of "&Save".
        showError(loaded.error);
        return;
    }
    m_currentFileName = choice.fileName;
    m_storedText = loaded.text;
    m_save->setEnabled(true);
    if (loaded.text != text())
        replaceText(loaded.text);
}

bool FileCommands::Save1Click() {
    if (m_currentFileName.isEmpty())
        return SaveAs1Click();
    return writeTo(m_currentFileName);
}

bool FileCommands::SaveAs1Click() {
    if (!m_dialogs)
        return false;
    const Dialogs::FileChoice choice = m_dialogs->saveFile(m_window, ScriptFilter);
    if (!choice.accepted || choice.fileName.isEmpty())
        return false;
    if (!writeTo(choice.fileName))
        return false;
    m_currentFileName = choice.fileName;
    return true;
}

void FileCommands::CompileWndChange() {
    if (m_replacing)
        return;
    m_save->setEnabled(!m_currentFileName.isEmpty() && m_area->document()->isModified());
}

void FileCommands::clearText() {
    const FlagScope replacing(m_replacing);
    m_area->clear();
    // clear() reports the mark as set and never reports it cleared.
    m_area->document()->setModified(false);
}

bool FileCommands::mayDropText() {
    if (!m_dialogs || !hasUnsavedWork())
        return true;
    switch (m_dialogs->askSaveChanges(m_window)) {
    case Dialogs::SaveChoice::Save:
        return Save1Click();
    case Dialogs::SaveChoice::Discard:
        return true;
    case Dialogs::SaveChoice::Cancel:
        break;
    }
    return false;
}

QString FileCommands::text() const {
    return exactText(m_area);
}

bool FileCommands::hasUnsavedWork() const {
    const QString current = text();
    return !current.isEmpty() && current != m_storedText;
}

bool FileCommands::writeTo(const QString &path) {
    const QString current = text();
    const scriptfile::SaveResult saved = scriptfile::save(path, current);
    if (!saved.ok()) {
        showError(saved.error);
        return false;
    }
    m_storedText = current;
    m_save->setEnabled(false);
    return true;
}

void FileCommands::replaceText(const QString &text) {
    {
        const FlagScope replacing(m_replacing);
        m_area->setPlainText(text);
        m_area->document()->setModified(false);
    }
    CompileWndChange();
}

void FileCommands::showError(const QString &message) {
    if (m_dialogs)
        m_dialogs->showError(m_window, message);
}

} // namespace quorbind
