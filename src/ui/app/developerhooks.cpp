#include "ui/app/developerhooks.h"

#include "script/scriptfile.h"
#include "ui/app/aboutwindow.h"
#include "ui/app/helpwindow.h"
#include "ui/app/mainwindow.h"
#include "ui/app/programwindows.h"
#include "ui/form/gamechoice.h"
#include "ui/language/language.h"
#include "ui/tabs/configtab.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

bool save(QWidget *window, const QString &path) {
    settle();
    if (window->grab().save(path))
        return true;
    std::fprintf(stderr, "quorbind: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

QString screenshotFolder() {
    return QProcessEnvironment::systemEnvironment().value(u"QUORBIND_SCREENSHOTS"_s);
}

int takeScreenshots(ProgramWindows &windows, const QString &folder) {
    if (!QDir().mkpath(folder))
        return 1;
    const QDir dir(folder);
    bool ok = true;
    windows.mainWindow->ensureTabsBuilt();
    QTabWidget *pages = windows.mainWindow->pages();
    // Every tab in both languages: the Russian captions are the longer ones. The form is for
    // 1.6, which shows every picker there is.
    GameChoice *game = windows.mainWindow->formControls().game;
    game->setVersion(GameVersion::Cs16);
    WindowLanguage &language = windows.mainWindow->language();
    const Language english = language.languages().at(0);
    const Language second = language.languages().at(1);
    for (const Language &shown : {english, second}) {
        language.set(shown);
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            ok &=
                save(windows.mainWindow.get(), dir.filePath(u"tab%1-%2-%3.png"_s.arg(i + 1).arg(
                                                   pages->widget(i)->objectName(), shown.code())));
        }
    }
    language.set(english);
    game->setVersion(DefaultGameVersion);
    // The Config tab holding the script "Create" writes from the start-up choices (README).
    pages->setCurrentWidget(windows.mainWindow->configTab());
    windows.mainWindow->appendCreatedScript();
    ok &= save(windows.mainWindow.get(), dir.filePath(u"created-en.png"_s));
    // And the script itself, as Save writes it: each build's is compared with the others'.
    ok &= scriptfile::save(dir.filePath(u"created-en.cfg"_s),
                           windows.mainWindow->scriptArea()->toPlainText())
              .ok();
    // The check's findings in both languages, on a script with a few faults of each kind.
    windows.mainWindow->scriptArea()->setPlainText(
        u"// buy; bind x slot1\nbind K slot2\nsay Привет all\nsensitivity 2,5\n"
        u"cl_crosshairsize 3\nThis line is prose\n"_s);
    windows.mainWindow->mainMenu().checkScriptItem->trigger();
    ok &= save(windows.mainWindow.get(), dir.filePath(u"check-en.png"_s));
    language.set(second);
    ok &= save(windows.mainWindow.get(), dir.filePath(u"check-%1.png"_s.arg(second.code())));
    windows.mainWindow->showHelp();
    ok &= save(windows.helpWindow.get(), dir.filePath(u"help.png"_s));
    language.set(english);
    ok &= save(windows.helpWindow.get(), dir.filePath(u"help-en.png"_s));
    windows.mainWindow->showAbout();
    ok &= save(windows.aboutWindow.get(), dir.filePath(u"about.png"_s));
    return ok ? 0 : 1;
}

bool exitWhenShown() {
    return QProcessEnvironment::systemEnvironment().contains(u"QUORBIND_EXIT_WHEN_SHOWN"_s);
}

void reportShownAndQuit(MainWindow &form) {
    QTimer::singleShot(0, &form, [&form] {
        std::puts("shown");
        std::fflush(stdout);
        form.ensureTabsBuilt();
        QApplication::quit();
    });
}

} // namespace quorbind
