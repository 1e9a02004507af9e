#include "cli/commandline.h"
#include "window/windowmodule.h"

int main(int argc, char *argv[]) {
    // "quorbind check FILE..." and the like run before anything of the window is loaded, so
    // they need no display and no Qt Gui.
    if (quorbind::cli::wantsCommandLine(argc, argv))
        return quorbind::cli::run(argc, argv);
    return quorbind::runWindowModule(argc, argv);
}
