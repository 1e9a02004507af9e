#include "ui/files/recentfiles.h"

#include <QDir>
#include <QFileInfo>

namespace quorbind {
namespace {

QString normalised(const QString &path) {
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

constexpr Qt::CaseSensitivity FileNameCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

} // namespace

RecentFiles::RecentFiles(const QStringList &paths) {
    for (const QString &path : paths) {
        const QString clean = normalised(path);
        if (!clean.isEmpty() && indexOf(clean) < 0 && m_paths.size() < MaxCount)
            m_paths << clean;
    }
}

void RecentFiles::add(const QString &path) {
    const QString clean = normalised(path);
    if (clean.isEmpty())
        return;
    remove(clean);
    m_paths.prepend(clean);
    while (m_paths.size() > MaxCount)
        m_paths.removeLast();
}

bool RecentFiles::remove(const QString &path) {
    const qsizetype at = indexOf(normalised(path));
    if (at < 0)
        return false;
    m_paths.removeAt(at);
    return true;
}

QStringList RecentFiles::removeMissing() {
    QStringList missing;
    for (const QString &path : std::as_const(m_paths)) {
        if (!QFileInfo(path).isFile())
            missing << path;
    }
    for (const QString &path : std::as_const(missing))
        remove(path);
    return missing;
}

qsizetype RecentFiles::indexOf(const QString &path) const {
    if (path.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        if (m_paths[i].compare(path, FileNameCase) == 0)
            return i;
    }
    return -1;
}

} // namespace quorbind
