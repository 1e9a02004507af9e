#include "ui/app/application.h"

#include "ui/app/aboutwindow.h"
#include "ui/app/developerhooks.h"
#include "ui/app/helpwindow.h"
#include "ui/app/mainwindow.h"
#include "ui/files/qtdialogs.h"
#include "ui/files/settingskeeper.h"
#include "ui/form/formsnapshot.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/pictures.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QScreen>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Without a display Qt aborts with a long plugin message; say what is wrong in one line.
bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto env = QProcessEnvironment::systemEnvironment();
    if (env.contains(u"QT_QPA_PLATFORM"_s))
        return true;
    return !env.value(u"DISPLAY"_s).isEmpty() || !env.value(u"WAYLAND_DISPLAY"_s).isEmpty();
#else
    return true;
#endif
}

// The window's outer size is 800 by 600 with its frame; the frame is not known before the
// window is shown, so the centre is taken for that size.
void centreOnScreen(QWidget *window) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(400, 300) + QPoint(1, 1));
}

} // namespace

std::unique_ptr<ProgramWindows> createWindows(Dialogs *dialogs, MainWindow::TabBuilding building) {
    return createWindows(dialogs, StartOptions{building, nullptr, {}});
}

std::unique_ptr<ProgramWindows> createWindows(Dialogs *dialogs, StartOptions options) {
    auto windows = std::make_unique<ProgramWindows>();
    windows->mainWindow = std::make_unique<MainWindow>(dialogs, nullptr, options.building);
    std::optional<QPoint> keptPosition;
    if (options.settings) {
        MainWindow &window = *windows->mainWindow;
        windows->keeper = std::make_unique<SettingsKeeper>(std::move(options.settings), window,
                                                           window.language(), *window.recentMenu(),
                                                           dynamic_cast<QtDialogs *>(dialogs));
        windows->keeper->restore();
        keptPosition = windows->keeper->windowPosition();
    }
    if (keptPosition)
        windows->mainWindow->move(*keptPosition);
    else
        centreOnScreen(windows->mainWindow.get());
    windows->mainWindow->show();
    windows->mainWindow->mainMenu().saveItem->setEnabled(false);
    // The hidden windows come with the tabs that are not in front: after the first paint,
    // and before anything the player does is handled.
    const auto addHiddenWindows = [raw = windows.get()] {
        // The form as the player left it last time; Clear all starts blank.
        if (raw->keeper) {
            QWidget *form = raw->mainWindow->pages();
            raw->keeper->keepForm({[form] { return FormSnapshot::take(form).toValues(); },
                                   [form](const QMap<QString, QStringList> &kept) {
                                       FormSnapshot::restoreValues(form, kept);
                                   }});
        }
        raw->helpWindow = std::make_unique<HelpWindow>();
        raw->aboutWindow = std::make_unique<AboutWindow>();
        raw->mainWindow->setSecondaryWindows(raw->helpWindow.get(), raw->aboutWindow.get());
    };
    if (windows->mainWindow->tabsBuilt())
        addHiddenWindows();
    else
        QObject::connect(windows->mainWindow.get(), &MainWindow::allTabsBuilt,
                         windows->mainWindow.get(), addHiddenWindows, Qt::SingleShotConnection);
    if (!options.fileToOpen.isEmpty())
        windows->mainWindow->openFile(options.fileToOpen);
    return windows;
}

int runApplication(int argc, char *argv[], const QString &fileToOpen) {
    if (!displayAvailable()) {
        std::fputs("quorbind: no display found (DISPLAY is not set); run it on a desktop, or "
                   "under a virtual one: xvfb-run -a build/src/quorbind\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Quorbind"_s);
    // The first view's pictures are decoded on a second core while the window is built.
    const PictureReadAhead readAhead;
    QtDialogs dialogs;
    // Screenshots show the window as it first comes, whatever this user kept.
    const QString folder = screenshotFolder();
    const auto windows =
        createWindows(&dialogs, {MainWindow::TabBuilding::AfterFirstPaint,
                                 folder.isEmpty() ? std::make_unique<PersistentSettings>()
                                                  : std::unique_ptr<PersistentSettings>(),
                                 fileToOpen});
    // The default icon of the dialogs; the window has its own, taken from the same picture.
    QApplication::setWindowIcon(programIcon());
    if (!folder.isEmpty())
        return takeScreenshots(*windows, folder);
    if (exitWhenShown())
        reportShownAndQuit(*windows->mainWindow);
    return QApplication::exec();
}

} // namespace quorbind
