#include "ui/commands/filecommands.h"

#include "script/hiddenextension.h"
#include "ui/files/dialogs.h"
#include "ui/widgets/menubutton.h"
#include "ui/widgets/textareas.h"
#include "wording/filewording.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// How long change signals must be quiet before the file is looked at: a program that saves
// the way this one does (write beside, rename over) sends several.
constexpr int SettleMs = 100;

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
      m_load(load), m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this)),
      m_encodingButton(new MenuButton(window)) {
    // textChanged comes before the mark is cleared when the whole text is set, and an undo
    // back to the clean state clears the mark after the text changed: the state follows both.
    connect(m_area, &QPlainTextEdit::textChanged, this, &FileCommands::updateSaveItem);
    connect(m_area, &QPlainTextEdit::modificationChanged, this, &FileCommands::updateSaveItem);
    connect(m_area, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_replacing)
            m_editedSinceStored = true;
        Q_EMIT stateChanged();
    });

    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, &FileCommands::checkFileOnDisk);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle,
            qOverload<>(&QTimer::start));

    m_encodingButton->setObjectName(u"EncodingButton"_s);
    m_encodingButton->setToolTip(u"The encoding the script is saved in"_s);
    auto *menu = new QMenu(m_encodingButton);
    for (const ScriptCharset charset : {ScriptCharset::Windows1251, ScriptCharset::Utf8}) {
        QAction *choice = menu->addAction(encodingName(ScriptEncoding{charset, false}));
        connect(choice, &QAction::triggered, this, [this, charset] {
            // A UTF-8 file keeps its byte order mark, or its lack of one.
            setEncoding({charset, charset == m_encoding.charset && m_encoding.byteOrderMark});
        });
    }
    m_encodingButton->setMenu(menu);
    showEncoding();
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        // The window has a fixed size, which it sets after this: no grip to resize it by.
        QStatusBar *bar = main->statusBar();
        bar->setSizeGripEnabled(false);
        bar->addPermanentWidget(m_encodingButton);
    } else {
        m_encodingButton->hide();
    }
}

void FileCommands::setEncoding(ScriptEncoding encoding) {
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    showEncoding();
    // The file on disk is no longer what the next save writes.
    if (!m_currentFileName.isEmpty())
        m_save->setEnabled(true);
}

Result<QByteArray, UnencodableCharacter> FileCommands::scriptBytes() const {
    return encodeScript(text(), m_encoding);
}

QString FileCommands::scriptFilter() const {
    struct Filter {
        const char *description;
        const char16_t *pattern;
    };
    // Both kinds of script first, so that a file saved under either name shows; the two
    // kinds apart; then every file, for a script saved under some other name.
    static constexpr Filter Filters[] = {
        {QT_TR_NOOP("Config files"), u"*.cfg;*.cs"},
        {QT_TR_NOOP("Config files *.cs"), u"*.cs"},
        {QT_TR_NOOP("default config files *.cfg"), u"*.cfg"},
        {QT_TR_NOOP("All files"), u"*"},
    };
    QStringList parts;
    for (const Filter &filter : Filters)
        parts << tr(filter.description) << QString::fromUtf16(filter.pattern);
    return parts.join(u'|');
}

void FileCommands::open() {
    if (!m_dialogs || !mayDropText())
        return;
    const Dialogs::FileChoice choice = m_dialogs->openFile(m_window, scriptFilter(), u"cs"_s);
    if (!choice.accepted)
        return;
    // A missing name or a folder is no file to open; the dialog lets either be typed.
    const QFileInfo info(choice.fileName);
    if ((!info.exists() && !info.isSymLink()) || info.isDir())
        return;
    openChosen(choice.fileName);
}

bool FileCommands::openFile(const QString &path) {
    if (!m_dialogs || !mayDropText())
        return false;
    return openChosen(path);
}

bool FileCommands::openChosen(const QString &path) {
    const Result<scriptfile::LoadedScript, FileProblem> loaded = m_load(path);
    if (!loaded.ok()) {
        // Nothing changes: the file that failed must not become the target of "&Save".
        showError(fileProblemText(loaded.reason()));
        return false;
    }
    if (!takeLoaded(path, loaded.value()))
        return false;
    if (const QString meant = scriptNameBehindHiddenExtension(path); !meant.isEmpty())
        // %1 the file, %2 its name without the ".txt" Windows hides, the name the game looks for.
        m_dialogs->showMessage(
            m_window, tr("The name of %1 ends in \".txt\", which Windows does not show: the "
                         "folder lists it as %2, but the game looks for %2 itself and will not "
                         "run this file. Save the script as %2: File → Save As.")
                          .arg(native(path), meant));
    Q_EMIT fileUsed(path);
    return true;
}

bool FileCommands::takeLoaded(const QString &path, const scriptfile::LoadedScript &loaded) {
    if (loaded.likeness != ScriptLikeness::Script) {
        const QString why = loaded.likeness == ScriptLikeness::BinaryNulBytes
                                ? fileSentence(FileSentence::NulBytes)
                                : fileSentence(FileSentence::ControlCharacters);
        if (!m_dialogs->confirm(m_window,
                                fileSentence(FileSentence::NotAScript).arg(native(path), why),
                                fileSentence(FileSentence::OpenAnyway)))
            return false;
    }
    // Unedited since it was stored, the window holds the stored text: no need to read it out.
    const bool shown = m_editedSinceStored ? loaded.text == text() : loaded.text == m_storedText;
    m_currentFileName = path;
    m_storedText = loaded.text;
    m_identity = loaded.identity;
    m_reported.reset();
    m_encoding = loaded.encoding;
    showEncoding();
    follow(path);
    m_save->setEnabled(true);
    if (!shown)
        replaceText(loaded.text);
    m_editedSinceStored = false;
    if (loaded.encoding.isUtf16() &&
        m_dialogs->confirm(
            m_window,
            fileSentence(FileSentence::Utf16).arg(native(path), encodingName(loaded.encoding)),
            fileSentence(FileSentence::SaveAsWindows1251))) {
        const ScriptEncoding read = m_encoding;
        setEncoding({});
        if (!writeTo(path))
            setEncoding(read);
    }
    Q_EMIT stateChanged();
    Q_EMIT fileShown();
    return true;
}

bool FileCommands::save() {
    if (m_currentFileName.isEmpty())
        return saveAs();
    return writeTo(m_currentFileName);
}

bool FileCommands::saveAs() {
    if (!m_dialogs)
        return false;
    // The open file's own name and folder first, for a copy beside it.
    const Dialogs::FileChoice choice =
        m_dialogs->saveFile(m_window, scriptFilter(), m_currentFileName);
    if (!choice.accepted || choice.fileName.isEmpty())
        return false;
    if (!writeTo(choice.fileName))
        return false;
    m_currentFileName = choice.fileName;
    follow(m_currentFileName);
    Q_EMIT stateChanged();
    Q_EMIT fileUsed(m_currentFileName);
    return true;
}

void FileCommands::updateSaveItem() {
    if (m_replacing)
        return;
    m_save->setEnabled(!m_currentFileName.isEmpty() && m_area->document()->isModified());
}

void FileCommands::clearText() {
    // An empty text has nothing to lose; its emptying may still be unsaved.
    if (!m_area->document()->isEmpty() && !mayDropText())
        return;
    const FlagScope replacing(m_replacing);
    QTextCursor all(m_area->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    m_area->document()->setModified(false);
    m_editedSinceStored = true;
    Q_EMIT stateChanged();
}

bool FileCommands::mayDropText() {
    if (!m_dialogs || !hasUnsavedWork())
        return true;
    switch (m_dialogs->askSaveChanges(m_window)) {
    case Dialogs::SaveChoice::Save:
        return save();
    case Dialogs::SaveChoice::Discard:
        return true;
    case Dialogs::SaveChoice::Cancel:
        break;
    }
    return false;
}

void FileCommands::checkFileOnDisk() {
    if (m_currentFileName.isEmpty() || m_checking || !m_dialogs)
        return;
    const FlagScope checking(m_checking);
    const QString path = m_currentFileName;
    follow(path);
    const FileIdentity now = FileIdentity::ofFile(path);
    // Our own save, a touch that changed no byte, or a change already offered.
    if (now.sameContent(m_identity)) {
        m_reported.reset();
        return;
    }
    if (m_reported && now.sameContent(*m_reported))
        return;
    m_reported = now;
    if (!now.exists) {
        m_dialogs->showMessage(m_window, fileSentence(FileSentence::Deleted).arg(native(path)));
        return;
    }
    const QString question = hasUnsavedWork() ? fileSentence(FileSentence::ChangedReloadUnsaved)
                                              : fileSentence(FileSentence::ChangedReload);
    if (!m_dialogs->confirm(m_window, question.arg(native(path)),
                            fileSentence(FileSentence::Reload)))
        return;
    const Result<scriptfile::LoadedScript, FileProblem> loaded = m_load(path);
    if (!loaded.ok()) {
        showError(fileProblemText(loaded.reason()));
        return;
    }
    takeLoaded(path, loaded.value());
}

QString FileCommands::text() const {
    return exactText(m_area);
}

bool FileCommands::hasUnsavedWork() const {
    // Unsaved is whatever differs from the file on disk, or from nothing for a new script:
    // an emptied text is work lost too, since undo could still bring it back.
    return m_editedSinceStored && text() != m_storedText;
}

bool FileCommands::writeTo(const QString &path) {
    // The game rewrites config.cfg when it exits: a file changed since it was read here is
    // not overwritten unasked.
    if (m_dialogs && path == m_currentFileName && m_identity.exists) {
        const FileIdentity now = FileIdentity::ofFile(path);
        if (now.exists && !now.sameContent(m_identity)) {
            switch (m_dialogs->askChangedFile(
                m_window, fileSentence(FileSentence::ChangedBeforeSave).arg(native(path)))) {
            case Dialogs::ChangedFileChoice::Overwrite:
                break;
            case Dialogs::ChangedFileChoice::SaveElsewhere:
                return saveAs();
            case Dialogs::ChangedFileChoice::Cancel:
                return false;
            }
        }
    }
    const QString current = text();
    const Result<FileIdentity, FileProblem> saved = scriptfile::save(path, current, m_encoding);
    if (!saved.ok()) {
        showError(fileProblemText(saved.reason()));
        return false;
    }
    m_storedText = current;
    m_editedSinceStored = false;
    m_identity = saved.value();
    m_reported.reset();
    m_save->setEnabled(false);
    if (path == m_currentFileName)
        follow(path);
    Q_EMIT stateChanged();
    return true;
}

void FileCommands::follow(const QString &path) {
    // A file replaced by renaming (as every save here does) leaves the watch: watch it again,
    // and its folder too, which tells when a deleted file comes back.
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    const QString folder = QFileInfo(path).absolutePath();
    QStringList stale = watched;
    stale.removeAll(path);
    stale.removeAll(folder);
    if (!stale.isEmpty())
        m_watcher->removePaths(stale);
    if (QFileInfo(path).isFile() && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
}

void FileCommands::replaceText(const QString &text) {
    {
        const FlagScope replacing(m_replacing);
        // The document's own setPlainText rather than the area's: the area's sets the
        // character format of the whole new text once more after inserting it, the format a
        // plain-text area's text has anyway, and on a 1 MB script that second pass costs an
        // eighth of the load. Either way the text goes in as one edit (one change event) with
        // the undo history cleared, so that an open cannot be undone into the text before.
        QTextDocument *document = m_area->document();
        setExactText(document, text);
        document->setModified(false);
        // As the area's setPlainText leaves it: the cursor at the start, the view on it.
        m_area->setTextCursor(QTextCursor(document));
    }
    updateSaveItem();
}

void FileCommands::showError(const QString &message) {
    if (m_dialogs)
        m_dialogs->showError(m_window, message);
}

void FileCommands::showEncoding() {
    m_encodingButton->setText(encodingName(m_encoding));
}

} // namespace quorbind
