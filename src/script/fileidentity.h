#pragma once

#include <QByteArray>
#include <QDateTime>

#include <QString>
#include <cstddef>

namespace quorbind {

// What a file on disk was when the program last read or wrote it: enough to tell whether
// another program (the game rewrites config.cfg when it exits) has changed it since.
struct FileIdentity {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    size_t hash = 0; // of the file's bytes; a fast hash, as no one forges a change here

    // The file as it is now, its bytes read and hashed; a file that cannot be read counts
    // as missing only when it is gone.
    static FileIdentity ofFile(const QString &path);
    // The file as it is now, when its bytes are already at hand.
    static FileIdentity ofBytes(const QString &path, const QByteArray &bytes);

    // The same bytes, whatever the time stamps say: a file touched but not changed is the
    // same file, and one changed within the time stamp's resolution is not.
    bool sameContent(const FileIdentity &other) const {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};

} // namespace quorbind
