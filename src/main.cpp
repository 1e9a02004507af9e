#include "cli/commandline.h"
#include "ui/application.h"

int main(int argc, char *argv[]) {
    // "quorbind check FILE..." and the like run before anything of the window is created, so
    // they need no display.
    if (quorbind::cli::wantsCommandLine(argc, argv))
        return quorbind::cli::run(argc, argv);
    return quorbind::runApplication(argc, argv, quorbind::cli::fileToOpen(argc, argv));
}
