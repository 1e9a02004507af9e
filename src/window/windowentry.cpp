#include "ui/application.h"
#include "window/windowmodule.h"

#include <QtGlobal>

#include <type_traits>

// Exported with C linkage so the loader finds it by its plain name on every platform.
extern "C" Q_DECL_EXPORT int quorbindRunWindow(int argc, char *argv[]) {
    static_assert(std::is_same_v<decltype(&quorbindRunWindow), quorbind::WindowEntry>);
    return quorbind::runApplication(argc, argv);
}
