#pragma once

#include "ui/mainwindow.h"

#include <memory>

namespace quorbind {

class Dialogs;
class AboutWindow;
class MainWindow;
class HelpWindow;

// The program's three windows, created once at start-up and kept for the whole run. The
// secondary windows go first at the end, since the main window points at them.
struct ProgramWindows {
    std::unique_ptr<MainWindow> Form1;
    std::unique_ptr<HelpWindow> Form3;
    std::unique_ptr<AboutWindow> AboutBox;

    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;
};

// Creates the windows in the start-up order: the main window, shown at once in the centre of
// the screen with the "Config" tab in front; the hidden help window; the main window's title
// and the disabled "&Save"; the hidden About window.
std::unique_ptr<ProgramWindows>
createWindows(Dialogs *dialogs, MainWindow::TabBuilding building = MainWindow::TabBuilding::Now);

// Start-up: checks that a display can be had, creates the windows and runs the event loop.
int runApplication(int argc, char *argv[]);

} // namespace quorbind
