#include "console/reading/execfiles.h"

#include "script/regularfile.h"
#include "script/scriptfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMultiHash>
#include <QMutex>

#include <memory>

namespace quorbind {

namespace {

// The entries of the folders a reader has looked in, by the lower-case spelling of their names,
// each folder listed once: a script that execs many names that are not there would otherwise
// have the folder listed for every one. Only so many names are kept; the folders beyond them
// are listed each time. Copies of a reader share it, on any thread.
class FolderNames {
  public:
    static constexpr qsizetype MaxNames = 16 * 1024;

    // The names in `folder` that spell `name` without regard to case, `name` itself left out.
    QStringList othersSpelled(const QString &folder, const QString &name) {
        const QString key = name.toLower();
        const QMutexLocker lock(&m_mutex);
        auto found = m_folders.constFind(folder);
        if (found == m_folders.cend()) {
            std::optional<QMultiHash<QString, QString>> listed = list(folder, MaxNames - m_kept);
            if (!listed)
                return matching(scan(folder), key, name);
            m_kept += listed->size() + 1; // the folder too, found empty or not
            found = m_folders.insert(folder, std::move(*listed));
        }
        QStringList others = found->values(key);
        others.removeAll(name);
        return others;
    }

  private:
    static QStringList scan(const QString &folder) {
        QStringList names;
        QDirIterator entries(folder,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            names << entries.fileName();
        }
        return names;
    }
    static QStringList matching(const QStringList &names, const QString &key, const QString &name) {
        QStringList found;
        for (const QString &entry : names) {
            if (entry != name && entry.compare(key, Qt::CaseInsensitive) == 0)
                found << entry;
        }
        return found;
    }
    // The folder's names by their lower-case spelling, or nothing when it holds more than room.
    static std::optional<QMultiHash<QString, QString>> list(const QString &folder, qsizetype room) {
        QMultiHash<QString, QString> names;
        QDirIterator entries(folder,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            if (names.size() >= room)
                return std::nullopt;
            names.insert(entries.fileName().toLower(), entries.fileName());
        }
        return names;
    }

    QMutex m_mutex;
    QHash<QString, QMultiHash<QString, QString>> m_folders;
    qsizetype m_kept = 0;
};

ExecFileReader filesBeside(const QString &scriptPath, qint64 limit, OverLimit over) {
    const QDir folder = QFileInfo(scriptPath).absoluteDir();
    const auto readOne = [limit, over](const QString &path) -> std::optional<QByteArray> {
        Result<QByteArray, FileProblem> bytes = readRegularFile(path, limit, over);
        if (!bytes.ok())
            return std::nullopt;
        return std::move(bytes).value();
    };
    const auto names = std::make_shared<FolderNames>();
    return [folder, readOne, names](const QString &name) -> std::optional<QByteArray> {
        const QFileInfo wanted(folder.filePath(name));
        if (std::optional<QByteArray> bytes = readOne(wanted.filePath()))
            return bytes;
        // The game's folder on Windows ignores case: look for the name so, among every kind of
        // entry, and take the first that reads as a script.
        const QString parent = wanted.absolutePath();
        for (const QString &other : names->othersSpelled(parent, wanted.fileName())) {
            if (std::optional<QByteArray> bytes = readOne(QDir(parent).filePath(other)))
                return bytes;
        }
        return std::nullopt;
    };
}

} // namespace

ExecFileReader execFilesBeside(const QString &scriptPath) {
    return filesBeside(scriptPath, scriptfile::MaxScriptBytes, OverLimit::Refuse);
}

ExecFileReader execFileStartsBeside(const QString &scriptPath, qint64 bytes) {
    return filesBeside(scriptPath, bytes, OverLimit::ReadStart);
}

} // namespace quorbind
