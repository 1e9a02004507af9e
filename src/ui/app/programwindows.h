#pragma once

#include <memory>

namespace quorbind {

class AboutWindow;
class HelpWindow;
class MainWindow;
class SettingsKeeper;

// The program's three windows, created once at start-up and kept for the whole run. The
// secondary windows go first at the end, since the main window points at them.
struct ProgramWindows {
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<HelpWindow> helpWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    // What is kept between runs, when start-up was given settings; it goes before the windows.
    std::unique_ptr<SettingsKeeper> keeper;

    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;
};

} // namespace quorbind
