#include "script/fileidentity.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

namespace quorbind {

namespace {

// A file this big was never read here (the biggest script opened is a fraction of it): its
// size alone tells it apart, and it is not read, which would stall the window.
constexpr qint64 MaxHashedBytes = qint64{8} * 1024 * 1024;

size_t hashOf(QByteArrayView bytes) {
    // Seed 0: the same bytes give the same hash in every run.
    return qHash(bytes, 0);
}

} // namespace

FileIdentity FileIdentity::ofBytes(const QString &path, const QByteArray &bytes) {
    const QFileInfo info(path);
    return {info.isFile(), bytes.size(), info.lastModified(), hashOf(bytes)};
}

FileIdentity FileIdentity::ofFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (info.size() > MaxHashedBytes || !file.open(QIODevice::ReadOnly))
        return {true, info.size(), info.lastModified(), 0};
    return {true, info.size(), info.lastModified(), hashOf(file.readAll())};
}

} // namespace quorbind
