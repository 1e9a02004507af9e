#include "ui/app/application.h"
#include "window/windowmodule.h"

#include <QString>
#include <QtGlobal>

#include <type_traits>

namespace {

// "quorbind FILE": the script the window opens at start, or empty. Options are Qt's own
// ("-style fusion") and stay for it.
QString fileToOpen(int argc, char **argv) {
    if (argc < 2 || argv[1][0] == '-')
        return {};
    return QString::fromLocal8Bit(argv[1]);
}

} // namespace

// Exported with C linkage so the loader finds it by its plain name on every platform.
extern "C" Q_DECL_EXPORT int quorbindRunWindow(int argc, char *argv[]) {
    static_assert(std::is_same_v<decltype(&quorbindRunWindow), quorbind::WindowEntry>);
    return quorbind::runApplication(argc, argv, fileToOpen(argc, argv));
}
