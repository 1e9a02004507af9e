#include "script/fileidentity.h"

#include "script/regularfile.h"

#include <QFileInfo>
#include <QHashFunctions>

namespace quorbind {

namespace {

// A file this big was never read here (the biggest script opened is a fraction of it): its
// size alone tells it apart, and it is not read, which would stall the window.
constexpr qint64 MaxHashedBytes = qint64{8} * 1024 * 1024;

size_t hashOf(QByteArrayView bytes) {
    // Seed 0: the same bytes give the same hash in every run. A file too big to be read here
    // has hash 0 whether it was read or written, so both ways of taking it agree.
    return bytes.size() > MaxHashedBytes ? 0 : qHash(bytes, 0);
}

FileIdentity::Presence presenceOf(const QFileInfo &info) {
    using Presence = FileIdentity::Presence;
    if (info.isFile())
        return Presence::File;
    if (info.isDir())
        return Presence::Folder;
    if (info.exists() || info.isSymLink())
        return Presence::Other;
    return QFileInfo(info.absolutePath()).isDir() ? Presence::Missing : Presence::FolderMissing;
}

} // namespace

FileIdentity FileIdentity::ofBytes(const QString &path, const QByteArray &bytes) {
    const QFileInfo info(path);
    return {info.isFile(), bytes.size(), info.lastModified(), hashOf(bytes), presenceOf(info)};
}

FileIdentity FileIdentity::ofFile(const QString &path) {
    const QFileInfo info(path);
    const Presence presence = presenceOf(info);
    if (presence != Presence::File)
        return {false, -1, {}, 0, presence};
    const Result<QByteArray, FileProblem> bytes = readRegularFile(path, MaxHashedBytes);
    if (bytes.ok())
        return {true, bytes.value().size(), info.lastModified(), hashOf(bytes.value()), presence};
    if (bytes.reason().kind == FileProblem::Kind::CannotOpen ||
        bytes.reason().kind == FileProblem::Kind::TooBig)
        return {true, info.size(), info.lastModified(), 0, presence};
    // It stopped being a regular file between the look and the read.
    return {false, -1, {}, 0, Presence::Other};
}

} // namespace quorbind
