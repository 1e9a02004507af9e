#include "ui/app/programwindows.h"

#include "ui/app/aboutwindow.h"
#include "ui/app/helpwindow.h"
#include "ui/app/mainwindow.h"
#include "ui/files/settingskeeper.h"

namespace quorbind {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

} // namespace quorbind
