#pragma once

#include <QString>

namespace quorbind {

struct ProgramWindows;

// For checking the look on a virtual display: when QUORBIND_SCREENSHOTS names a folder, the
// program writes a picture of every tab and of the help and About windows there and ends.
// Players never set it.
QString screenshotFolder();
int takeScreenshots(ProgramWindows &windows, const QString &folder);

} // namespace quorbind
