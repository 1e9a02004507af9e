#pragma once

#include "ui/app/mainwindow.h"
#include "ui/app/programwindows.h"
#include "ui/files/persistentsettings.h"

#include <QString>

#include <memory>

namespace quorbind {

class Dialogs;

// Creates the windows in the start-up order: the main window, shown at once in the centre of
// the screen with the "Config" tab in front, its title and the disabled "&Save"; the hidden
// help and About windows, which, like the tabs not in front, come after the first paint when
// the tabs are built then (helpWindow and aboutWindow are null until the main window's
// tabsBuilt()).
std::unique_ptr<ProgramWindows>
createWindows(Dialogs *dialogs, MainWindow::TabBuilding building = MainWindow::TabBuilding::Now);

// What start-up may be given besides the dialogs.
struct StartOptions {
    MainWindow::TabBuilding building = MainWindow::TabBuilding::Now;
    // What was kept from the last run, put back before the window shows (language, recent
    // files, dialogs, the window's place) and written back as it changes. Null keeps nothing.
    std::unique_ptr<PersistentSettings> settings;
    // A script opened once the window is up ("quorbind FILE"); empty opens none.
    QString fileToOpen;
};
std::unique_ptr<ProgramWindows> createWindows(Dialogs *dialogs, StartOptions options);

// Start-up: checks that a display can be had, creates the windows and runs the event loop;
// fileToOpen, if given, is opened in the window.
int runApplication(int argc, char *argv[], const QString &fileToOpen = {});

} // namespace quorbind
