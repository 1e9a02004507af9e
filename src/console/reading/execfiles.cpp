#include "console/reading/execfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quorbind {

ExecFileReader execFilesBeside(const QString &scriptPath) {
    const QDir folder = QFileInfo(scriptPath).absoluteDir();
    return [folder](const QString &name) -> std::optional<QByteArray> {
        QString path = folder.filePath(name);
        if (!QFileInfo(path).isFile()) {
            // The game's folder on Windows ignores case; look for the name so.
            const QFileInfo wanted(path);
            const QStringList entries = wanted.absoluteDir().entryList(QDir::Files);
            const auto found =
                std::find_if(entries.cbegin(), entries.cend(), [&](const QString &entry) {
                    return entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0;
                });
            if (found == entries.cend())
                return std::nullopt;
            path = wanted.absoluteDir().filePath(*found);
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
}

} // namespace quorbind
