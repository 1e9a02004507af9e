#include "window/windowmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The folder of the running executable. No QCoreApplication exists yet (the window creates its
// own), so it is asked of the system; argv[0] is the last resort.
QString executableFolder(const char *argv0) {
    QString path;
#if defined(Q_OS_WIN)
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    if (length > 0 && length < std::size(buffer))
        path = QString::fromWCharArray(buffer, int(length));
#elif defined(Q_OS_LINUX)
    path = QFile::symLinkTarget(u"/proc/self/exe"_s);
#endif
    if (path.isEmpty() && argv0) {
        const QString name = QFile::decodeName(argv0);
        path = name.contains(u'/') ? name : QStandardPaths::findExecutable(name);
    }
    return QFileInfo(path).absolutePath();
}

// Where the module may be: beside the executable (the build folder, and Windows), then the
// installed folder relative to the executable.
QStringList candidatePaths(const char *argv0) {
    const QDir folder(executableFolder(argv0));
    const QString name = QStringLiteral(QUORBIND_WINDOW_MODULE_NAME);
    QStringList paths{QDir::cleanPath(folder.filePath(name))};
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral(QUORBIND_WINDOW_MODULE_DIR) + u'/' + name));
    if (!paths.contains(installed))
        paths << installed;
    return paths;
}

void complain(const QString &message) {
    std::fprintf(stderr, "quorbind: %s\n", qUtf8Printable(message));
}

} // namespace

int runWindowModule(int argc, char *argv[]) {
    const QStringList paths = candidatePaths(argc > 0 ? argv[0] : nullptr);
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: the window's objects live until the process ends.
        QLibrary module(path);
        if (!module.load()) {
            complain(u"cannot load the window module "_s + path + u": "_s + module.errorString());
            return 2;
        }
        const auto entry = reinterpret_cast<WindowEntry>(module.resolve(WindowEntryName));
        if (!entry) {
            complain(u"the window module "_s + path + u" has no "_s +
                     QLatin1StringView(WindowEntryName) + u" function: "_s + module.errorString());
            return 2;
        }
        return entry(argc, argv);
    }
    complain(u"the window module is missing; looked for "_s + paths.join(u" and "_s) +
             u". Reinstall quorbind, or run \"quorbind check FILE\" for the command line."_s);
    return 2;
}

} // namespace quorbind
