// The start-up floor: a bare main window holding one text area, shown the same way the
// program's window is. Prints "shown" once the event loop has shown it, then quits.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::puts("shown");
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}
