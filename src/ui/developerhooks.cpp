#include "ui/developerhooks.h"

#include "script/scriptfile.h"
#include "ui/aboutwindow.h"
#include "ui/application.h"
#include "ui/configtab.h"
#include "ui/helpwindow.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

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
    windows.Form1->ensureTabsBuilt();
    QTabWidget *pages = windows.Form1->pages();
    // Every tab in both languages: the Russian captions are the longer ones.
    for (const QString &language : {u"en"_s, u"ru"_s}) {
        if (language == u"ru"_s)
            windows.Form1->language().toggle();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            ok &= save(windows.Form1.get(), dir.filePath(u"tab%1-%2-%3.png"_s.arg(i + 1).arg(
                                                pages->widget(i)->objectName(), language)));
        }
    }
    windows.Form1->language().toggle();
    // The Config tab holding the script "Create" writes from the start-up choices (README).
    pages->setCurrentWidget(windows.Form1->configTab());
    windows.Form1->appendCreatedScript();
    ok &= save(windows.Form1.get(), dir.filePath(u"created-en.png"_s));
    // And the script itself, as Save writes it: each build's is compared with the others'.
    ok &= scriptfile::save(dir.filePath(u"created-en.cfg"_s),
                           windows.Form1->scriptArea()->toPlainText())
              .ok();
    // The check's findings in both languages, on a script with a few faults of each kind.
    windows.Form1->scriptArea()->setPlainText(
        u"// buy; bind x slot1\nbind K slot2\nsay Привет all\nsensitivity 2,5\n"
        u"cl_crosshairsize 3\nThis line is prose\n"_s);
    windows.Form1->mainMenu().CheckScript1->trigger();
    ok &= save(windows.Form1.get(), dir.filePath(u"check-en.png"_s));
    windows.Form1->language().toggle();
    ok &= save(windows.Form1.get(), dir.filePath(u"check-ru.png"_s));
    windows.Form1->language().toggle();
    windows.Form1->showHelp();
    windows.Form3->setHelpLanguage(true);
    ok &= save(windows.Form3.get(), dir.filePath(u"help.png"_s));
    windows.Form3->setHelpLanguage(false);
    ok &= save(windows.Form3.get(), dir.filePath(u"help-en.png"_s));
    windows.Form1->showAbout();
    ok &= save(windows.AboutBox.get(), dir.filePath(u"about.png"_s));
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
