#pragma once

#include "ui/application.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTest>

#include <memory>

// What the window tests share: opening the program's windows as start-up does, and finding
// controls by their object names, as a player finds them by their captions.
namespace quorbind::testing {

// The control of that name below root. A missing control ends the test program at once: every
// later step would only fail less clearly.
template <typename T> T *control(const QObject *root, const QString &name) {
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The three windows, the main one shown and active.
inline std::unique_ptr<ProgramWindows> openWindows(Dialogs *dialogs) {
    std::unique_ptr<ProgramWindows> windows = createWindows(dialogs);
    QApplication::setActiveWindow(windows->Form1.get());
    if (!QTest::qWaitForWindowActive(windows->Form1.get()))
        qFatal("the main window did not become active");
    return windows;
}

} // namespace quorbind::testing
