#pragma once

#include <QString>

namespace quorbind {

struct ProgramWindows;
class MainWindow;

// Hooks for the developers' scripts, read from the environment; players never set them.

// QUORBIND_SCREENSHOTS names a folder: the program writes a picture of every tab and of the
// help and About windows there, and the script "Create" writes (created-en.cfg), and ends
// (scripts/screenshots, scripts/windows).
QString screenshotFolder();
int takeScreenshots(ProgramWindows &windows, const QString &folder);

// QUORBIND_EXIT_WHEN_SHOWN set: once the event loop has shown the main window the program
// prints "shown", builds the rest of its tabs (so that peak memory counts them) and ends
// (the start-up benchmark).
bool exitWhenShown();
void reportShownAndQuit(MainWindow &form);

} // namespace quorbind
