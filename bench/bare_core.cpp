// The command line's start-up floor: a bare Qt Core program that reads one file and prints one
// line, as "quorbind check FILE" does, and quits.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QFile file(arguments.value(arguments.size() - 1));
    const qint64 size = file.open(QIODevice::ReadOnly) ? file.readAll().size() : -1;
    std::printf("%lld bytes\n", static_cast<long long>(size));
    return 0;
}
