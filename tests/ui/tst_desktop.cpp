/*
 * Drives the main window as a desktop program: menu shortcuts, the file name and unsaved mark in
 * the title, the File → Recent list, opening files from the command line or a drop, and what
 * PersistentSettings keeps between runs. Each test gets a fresh temporary folder holding two small
 * CRLF files and a reset FakeDialogs, whose queued answers stand in for file choices and save
 * questions. start builds the windows with every tab at once and makes the form active, and
 * cleanup ends the program before the folder is removed. Tests that span runs close the form and
 * call endProgram between starts that read the same ini file.
 */
#include "ui/app/application.h"
#include "ui/files/filefilter.h"
#include "ui/files/persistentsettings.h"
#include "ui/files/qtdialogs.h"
#include "ui/files/recentmenu.h"
#include "ui/form/formsnapshot.h"
#include "ui/form/keypicker.h"
#include "ui/widgets/pictures.h"
#include "windowtesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

const QString ProgramCaption = u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_s;

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The window as a desktop program: shortcuts, the title, File → Recent, opening a file from
// the command line or by dropping it, and what is kept between runs.
class TestDesktop : public testing::WindowTest {
    Q_OBJECT
  private:
    // Reset before each test, so answers queued in one test never reach the next.
    testing::FakeDialogs dialogs;
    // Recreated per test; its path roots every name passed to path().
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString &name) const { return dir->filePath(name); }
    QString iniFile() const { return path(u"settings.ini"_s); }
    QPlainTextEdit *area() const { return control<QPlainTextEdit>(u"CompileWnd"_s); }
    QMenu *recent() const { return control<QMenu>(u"Recent1"_s); }
    // Captions of File → Recent in menu order, each starting with an accelerator such as '&1 '.
    QStringList recentCaptions() const {
        QStringList captions;
        for (const QAction *item : recent()->actions())
            captions << item->text();
        return captions;
    }

    // Without settings nothing is read or kept; fileToOpen stands for a command-line argument.
    void start(std::unique_ptr<PersistentSettings> settings = nullptr,
               const QString &fileToOpen = {}) {
        windows = createWindows(&dialogs,
                                {MainWindow::TabBuilding::Now, std::move(settings), fileToOpen});
        form = windows->mainWindow.get();
        dialogs.script = area();
        // Shortcuts and key clicks need the form to be the active window, hence the wait.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void startKeeping() { start(std::make_unique<PersistentSettings>(iniFile())); }
    void open(const QString &name) {
        // The answer is queued before the action, so the fake Open dialog hands back this path.
        dialogs.openAnswers << Dialogs::FileChoice{true, path(name)};
        control<QAction>(u"Open1"_s)->trigger();
    }
    void type(const QString &text) {
        area()->setFocus();
        QTest::keyClicks(area(), text);
    }
    void chooseRecent(int number) {
        // Items are numbered from 1, newest first.
        control<QAction>(u"RecentFile%1"_s.arg(number))->trigger();
        QCoreApplication::processEvents(); // the choice is handled once the menu is done
    }
    // A drag from a file manager carrying these files, dropped on target.
    static void drop(QWidget *target, const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        const QPoint at(10, 10);
        // Enter is sent first; the window has to accept a drag with files and refuse one without.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted() == !files.isEmpty());
        // The drop is sent even after a refused enter, so a drop without files must also do
        // nothing.
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        QCoreApplication::processEvents();
    }

  private Q_SLOTS:
    // Test mode keeps standard paths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        dialogs = testing::FakeDialogs();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // Both files end in CRLF; once opened, the script area shows a bare line feed, as the
        // tests below expect.
        QVERIFY(writeBytes(path(u"autoexec.cfg"_s), "bind w +forward\r\n"));
        QVERIFY(writeBytes(path(u"buy.cs"_s), "bind F1 \"buy m4a1\"\r\n"));
    }
    void cleanup() {
        endProgram();
        dir.reset();
    }

    // Menu item object names and the shortcut each must carry.
    void shortcutsAreInTheMenus_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("open") << u"Open1"_s << QKeySequence(u"Ctrl+O"_s);
        QTest::newRow("save") << u"Save1"_s << QKeySequence(u"Ctrl+S"_s);
        QTest::newRow("save as") << u"SaveAs1"_s << QKeySequence(u"Ctrl+Shift+S"_s);
        QTest::newRow("exit") << u"Exit1"_s << QKeySequence(u"Ctrl+Q"_s);
        QTest::newRow("help") << u"Help2"_s << QKeySequence(u"F1"_s);
    }
    void shortcutsAreInTheMenus() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        start();
        auto *action = control<QAction>(item);
        QCOMPARE(action->shortcut(), keys);
        // Enabled by hand, because a disabled action would not fire from its shortcut.
        action->setEnabled(true);
        QSignalSpy triggered(action, &QAction::triggered);
        // Pressed while typing in the script area, as a player would.
        area()->setFocus();
        QTest::keySequence(form, keys);
        // Exactly one trigger: the focused script area neither swallows the keys nor doubles them.
        QCOMPARE(triggered.size(), 1);
    }

    // The '*' tracks whether the text differs from the file: typing adds it, a Backspace that
    // undoes the typing removes it, and Save As puts the new file name in.
    void titleNamesTheFileAndMarksUnsavedText() {
        start();
        QCOMPARE(form->windowTitle(), ProgramCaption);
        type(u"echo hi"_s);
        QCOMPARE(form->windowTitle(), ProgramCaption + u'*');
        dialogs.saveAnswers << Dialogs::FileChoice{true, path(u"mine.cfg"_s)};
        control<QAction>(u"SaveAs1"_s)->trigger();
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - mine.cfg"_s);
        type(u"x"_s);
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - mine.cfg*"_s);
        QTest::keyClick(area(), Qt::Key_Backspace);
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - mine.cfg"_s);
        open(u"buy.cs"_s);
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - buy.cs"_s);
        // The mark is the close question's: an emptied text differs from the file too.
        control<QPushButton>(u"bbClear"_s)->click();
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - buy.cs*"_s);
        // Typing into text that is already marked leaves a single '*'.
        type(u"y"_s);
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - buy.cs*"_s);
    }

    void recentFilesListTheLatestFirst() {
        start();
        // Recent stays disabled until a file is opened or saved.
        QVERIFY(!recent()->isEnabled());
        open(u"autoexec.cfg"_s);
        open(u"buy.cs"_s);
        dialogs.saveAnswers << Dialogs::FileChoice{true, path(u"saved.cfg"_s)};
        control<QAction>(u"SaveAs1"_s)->trigger();
        // Reopening autoexec.cfg moves it to the front without adding a second entry, giving
        // autoexec, saved, buy.
        open(u"autoexec.cfg"_s);
        QVERIFY(recent()->isEnabled());
        QCOMPARE(form->recentMenu()->paths(),
                 QStringList({path(u"autoexec.cfg"_s), path(u"saved.cfg"_s), path(u"buy.cs"_s)}));
        QCOMPARE(recentCaptions().size(), 3);
        QVERIFY(recentCaptions().at(0).startsWith(u"&1 "_s));
        QVERIFY(recentCaptions().at(2).endsWith(u"buy.cs"_s));

        // Item 3 is buy.cs; choosing it opens the file and moves it to the front.
        chooseRecent(3);
        QCOMPARE(form->currentFileName(), path(u"buy.cs"_s));
        QCOMPARE(area()->toPlainText(), u"bind F1 \"buy m4a1\"\n"_s);
        QCOMPARE(form->recentMenu()->paths().first(), path(u"buy.cs"_s));
    }

    void aMissingRecentFileIsTakenOffWithAMessage() {
        start();
        open(u"autoexec.cfg"_s);
        open(u"buy.cs"_s);
        QVERIFY(QFile::remove(path(u"autoexec.cfg"_s)));
        // After autoexec.cfg and then buy.cs were opened, item 2 is autoexec.cfg, which is now
        // deleted.
        chooseRecent(2);
        QCOMPARE(dialogs.messages.size(), 1);
        // The message names the file with the platform's separators.
        QVERIFY(dialogs.messages.first().text.contains(
            QDir::toNativeSeparators(path(u"autoexec.cfg"_s))));
        // Only the missing entry is removed; buy.cs stays.
        QCOMPARE(form->recentMenu()->paths(), QStringList(path(u"buy.cs"_s)));
        QCOMPARE(recentCaptions().size(), 1);
        // The file shown stays as it was.
        QCOMPARE(form->currentFileName(), path(u"buy.cs"_s));
        // It is reported as a message, not as an error.
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Discard lets the chosen file replace the text; Cancel leaves the typed text.
    void recentAsksAboutUnsavedText_data() {
        QTest::addColumn<Dialogs::SaveChoice>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("discard") << Dialogs::SaveChoice::Discard << true;
        QTest::newRow("cancel") << Dialogs::SaveChoice::Cancel << false;
    }
    void recentAsksAboutUnsavedText() {
        QFETCH(Dialogs::SaveChoice, answer);
        QFETCH(bool, opened);
        start();
        open(u"autoexec.cfg"_s);
        type(u"unsaved"_s);
        dialogs.saveChangesAnswers << answer;
        chooseRecent(1);
        QCOMPARE(dialogs.saveChangesAsked, 1);
        // The text equals autoexec.cfg's contents only when Discard was chosen; the question is
        // asked once either way.
        QCOMPARE(area()->toPlainText() == u"bind w +forward\n"_s, opened);
    }

    // A file named at start-up is opened, titled and added to Recent as if it had been opened from
    // the menu.
    void commandLineOpensTheFile() {
        start(nullptr, path(u"autoexec.cfg"_s));
        QCOMPARE(form->currentFileName(), path(u"autoexec.cfg"_s));
        QCOMPARE(area()->toPlainText(), u"bind w +forward\n"_s);
        QCOMPARE(form->windowTitle(), ProgramCaption + u" - autoexec.cfg"_s);
        QCOMPARE(form->recentMenu()->paths(), QStringList(path(u"autoexec.cfg"_s)));
    }

    // An unreadable start-up file gives one error naming it, yet the window still shows, with no
    // file open and an empty Recent list.
    void commandLineFileThatCannotBeReadIsReported() {
        start(nullptr, path(u"missing.cfg"_s));
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors.first().contains(u"missing.cfg"_s));
        QVERIFY(form->isVisible());
        QVERIFY(form->currentFileName().isEmpty());
        QVERIFY(form->recentMenu()->paths().isEmpty());
    }

    void droppedFileIsOpened_data() {
        QTest::addColumn<bool>("onTheScript");
        QTest::newRow("on the window") << false;
        QTest::newRow("on the script area") << true;
    }
    void droppedFileIsOpened() {
        QFETCH(bool, onTheScript);
        start();
        // Drops on the script area go to its viewport, the widget that receives mouse and drop
        // events for a QPlainTextEdit.
        QWidget *target = onTheScript ? area()->viewport() : static_cast<QWidget *>(form);
        // Two files are dropped; only the first, buy.cs, is opened.
        drop(target, {path(u"buy.cs"_s), path(u"autoexec.cfg"_s)});
        QCOMPARE(form->currentFileName(), path(u"buy.cs"_s));
        QCOMPARE(area()->toPlainText(), u"bind F1 \"buy m4a1\"\n"_s);
    }

    // Same rows as the Recent test: Discard opens the file, Cancel keeps the typed text.
    void dropAsksAboutUnsavedText_data() { recentAsksAboutUnsavedText_data(); }
    void dropAsksAboutUnsavedText() {
        QFETCH(Dialogs::SaveChoice, answer);
        QFETCH(bool, opened);
        start();
        type(u"unsaved"_s);
        dialogs.saveChangesAnswers << answer;
        drop(form, {path(u"autoexec.cfg"_s)});
        QCOMPARE(dialogs.saveChangesAsked, 1);
        QCOMPARE(form->currentFileName() == path(u"autoexec.cfg"_s), opened);
        QCOMPARE(area()->toPlainText(), opened ? u"bind w +forward\n"_s : u"unsaved"_s);
    }

    void aDragWithoutFilesIsNotTaken() {
        start();
        // A drag that carries no URLs opens nothing and reports nothing.
        drop(form, {});
        QVERIFY(form->currentFileName().isEmpty());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void languageRecentFilesAndPlaceAreKept() {
        startKeeping();
        QVERIFY(!testing::isRussian(*form));
        // Switches the language to Russian before closing.
        control<QPushButton>(u"bbLang"_s)->click();
        open(u"buy.cs"_s);
        open(u"autoexec.cfg"_s);
        // An offset from the shown place, so a restored position can be told apart from the
        // centred default.
        const QPoint place = form->pos() + QPoint(-17, 9);
        form->move(place);
        QVERIFY(form->close());
        endProgram();

        startKeeping();
        QVERIFY(testing::isRussian(*form));
        QCOMPARE(control<QPushButton>(u"bbCompile"_s)->text(), u"Создать"_s);
        // Recent comes back newest first.
        QCOMPARE(form->recentMenu()->paths(),
                 QStringList({path(u"autoexec.cfg"_s), path(u"buy.cs"_s)}));
        QCOMPARE(form->pos(), place);
        // A file is opened by the player, never by the kept settings.
        QVERIFY(form->currentFileName().isEmpty());
    }

    // The form comes back as the player left it, picker text that names no key and the
    // sensitivity included; after Clear all it comes back cleared.
    void formIsKeptBetweenRuns() {
        startKeeping();
        // Gives every control's value as a map, so the whole form is compared in one step.
        const auto formState = [this] { return FormSnapshot::take(form->pages()).toValues(); };
        const QMap<QString, QStringList> blank = formState();
        auto *jump = control<KeyPicker>(u"ComboJump"_s);
        jump->setCurrentIndex(jump->findText(u"SPACE"_s));
        // Text that names no key is kept as typed, though keyValue stays empty.
        control<KeyPicker>(u"ComboForward"_s)->setEditText(u"zz"_s);
        control<QLineEdit>(u"Edit2"_s)->setText(u"Игрок, \"1\""_s);
        // The value 42 shows in Label112 as 4.2, written in the current locale's format.
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(42);
        control<QRadioButton>(u"RadioButton2"_s)->click();
        QTest::keyClicks(control<QLineEdit>(u"N1"_s), u"1,5"_s);
        const QMap<QString, QStringList> filled = formState();
        QVERIFY(filled != blank);
        QVERIFY(form->close());
        endProgram();

        startKeeping();
        QCOMPARE(formState(), filled);
        QCOMPARE(control<KeyPicker>(u"ComboJump"_s)->keyValue(), u"SPACE"_s);
        QVERIFY(control<KeyPicker>(u"ComboForward"_s)->keyValue().isEmpty());
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), QLocale().toString(4.2));
        // Clear all; the cleared form is what the next run must show.
        control<QPushButton>(u"BitBtn1"_s)->click();
        const QMap<QString, QStringList> cleared = formState();
        QVERIFY(cleared != filled);
        QVERIFY(form->close());
        endProgram();

        startKeeping();
        QCOMPARE(formState(), cleared);
    }

    // Uses the real dialogs object. Its remembered folder, filter and file name for Open and Save
    // are written on close and read back when the next windows are made.
    void fileDialogsMemoryIsKept() {
        const DialogMemory opened{dir->path(), u"All files (*)"_s, u"autoexec.cfg"_s};
        const DialogMemory saved{dir->path(), u"Config files (*.cfg *.cs)"_s, u"new.cs"_s};
        {
            // Scoped so that this object goes away with the first run before the second one is
            // made.
            QtDialogs real;
            windows = createWindows(&real, {MainWindow::TabBuilding::Now,
                                            std::make_unique<PersistentSettings>(iniFile()),
                                            {}});
            real.setMemory(QtDialogs::FileDialog::Open, opened);
            real.setMemory(QtDialogs::FileDialog::Save, saved);
            QVERIFY(windows->mainWindow->close());
            endProgram();
        }
        QtDialogs real;
        windows = createWindows(
            &real,
            {MainWindow::TabBuilding::Now, std::make_unique<PersistentSettings>(iniFile()), {}});
        QCOMPARE(real.memory(QtDialogs::FileDialog::Open), opened);
        QCOMPARE(real.memory(QtDialogs::FileDialog::Save), saved);
        endProgram();
    }

    // A settings file that is not text, holds wrong value types, places the window off every
    // screen, or is a folder must leave every default in place.
    void brokenSettingsMeanTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe[[]]==\n", 10) << false;
        QTest::newRow("wrong kinds")
            << QByteArray("[General]\nlanguage=@Point(1 2)\nrecentFiles=@ByteArray(x)\n"
                          "[window]\nx=left\ny=\n")
            << false;
        QTest::newRow("off every screen") << QByteArray("[window]\nx=-90000\ny=-90000\n") << false;
        // No content here; the test puts a folder at the ini path instead.
        QTest::newRow("a folder in its place") << QByteArray() << true;
    }
    void brokenSettingsMeanTheDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(bool, folderInItsPlace);
        if (folderInItsPlace)
            QVERIFY(QDir().mkpath(iniFile()));
        else
            QVERIFY(writeBytes(iniFile(), content));
        // A run without settings gives the default, centred place to compare against.
        start();
        const QPoint centred = form->pos();
        endProgram();

        startKeeping();
        QVERIFY(form->isVisible());
        QVERIFY(!testing::isRussian(*form));
        QVERIFY(form->recentMenu()->paths().isEmpty());
        QCOMPARE(form->pos(), centred);
        QVERIFY(dialogs.errors.isEmpty());
        // No dialog of any kind reports the damage.
        QVERIFY(dialogs.messages.isEmpty());
        // Closing writes good values over the damaged ones, or leaves the folder alone.
        control<QPushButton>(u"bbLang"_s)->click();
        QVERIFY(form->close());
        endProgram();
        // Russian is written back only when the path is a file; with a folder there, the language
        // read back is not Russian.
        QCOMPARE(PersistentSettings(iniFile()).languageCode() == u"ru"_s, !folderInItsPlace);
    }

    // The pictures decoded ahead on a second core are the pictures themselves; one asked for
    // again, or after the read-ahead has ended, is decoded then.
    void picturesReadAheadAreThePictures_data() {
        QTest::addColumn<QString>("resource");
        // One row per picture resource, named after its path.
        for (const char16_t *name :
             {pictures::ProgramIcon, pictures::HeaderIcon, pictures::HeaderLogo,
              pictures::ConfigTab, pictures::MainTab}) {
            const QString resource = QString::fromUtf16(name);
            QTest::newRow(qPrintable(resource)) << resource;
        }
    }
    void picturesReadAheadAreThePictures() {
        QFETCH(QString, resource);
        // Decoded directly, as the reference image.
        const QImage decoded = QPixmap(resource).toImage();
        QVERIFY(!decoded.isNull());
        {
            // While the read-ahead lives, asking twice must give the same image both times.
            const PictureReadAhead readAhead;
            QCOMPARE(picture(resource).toImage(), decoded);
            QCOMPARE(picture(resource).toImage(), decoded);
        }
        // After it ends, the picture is decoded on request and still matches.
        QCOMPARE(picture(resource).toImage(), decoded);
    }

    // Filters in order: both config kinds together, each kind alone, then all files, in either
    // language.
    void dialogsOfferBothKindsFirstAndAllFilesLast_data() {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("English") << false
                                 << QStringList{u"Config files (*.cfg *.cs)"_s,
                                                u"Config files *.cs (*.cs)"_s,
                                                u"default config files *.cfg (*.cfg)"_s,
                                                u"All files (*)"_s};
        QTest::newRow("Russian") << true
                                 << QStringList{u"Файлы настроек (*.cfg *.cs)"_s,
                                                u"Файлы настроек *.cs (*.cs)"_s,
                                                u"Файлы настроек по умолчанию *.cfg (*.cfg)"_s,
                                                u"Все файлы (*)"_s};
    }
    void dialogsOfferBothKindsFirstAndAllFilesLast() {
        QFETCH(bool, russian);
        QFETCH(QStringList, filters);
        start();
        // The language is switched before the dialogs open, so their filters come translated.
        testing::speak(*form, russian ? u"ru" : u"en");
        control<QAction>(u"Open1"_s)->trigger();
        control<QAction>(u"SaveAs1"_s)->trigger();
        // The first filter string each fake dialog received is split into Qt name filters and
        // compared with the expected list.
        for (const QString &filter : {dialogs.openFilters.value(0), dialogs.saveFilters.value(0)})
            QCOMPARE(toQtNameFilters(filter), filters);
    }
};

// A full application main, since these tests show windows and send input to them.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
