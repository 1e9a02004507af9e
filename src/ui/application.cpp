#include "ui/application.h"

#include "ui/tform1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>

#include <cstdio>

namespace quorbind {
namespace {

// Without a display Qt aborts with a long plugin message; say what is wrong in one line.
bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto env = QProcessEnvironment::systemEnvironment();
    if (env.contains(u"QT_QPA_PLATFORM"_qs))
        return true;
    return !env.value(u"DISPLAY"_qs).isEmpty() || !env.value(u"WAYLAND_DISPLAY"_qs).isEmpty();
#else
    return true;
#endif
}

} // namespace

int runApplication(int argc, char *argv[]) {
    if (!displayAvailable()) {
        std::fputs("quorbind: no display found (DISPLAY is not set); run it on a desktop, or "
                   "under a virtual one: xvfb-run -a build/src/quorbind\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Quorbind"_qs);
    TForm1 form;
    form.show();
    return QApplication::exec();
}

} // namespace quorbind
