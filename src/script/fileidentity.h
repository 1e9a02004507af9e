#pragma once

#include <QByteArray>
#include <QDateTime>

#include <QString>
#include <cstddef>

namespace quorbind {

// What a file on disk was when the program last read or wrote it: enough to tell whether
// another program (the game rewrites config.cfg when it exits) has changed it since.
struct FileIdentity {
    // What stands at the path.
    enum class Presence : quint8 {
        Missing,       // nothing, in a folder that is there
        FolderMissing, // nothing, and the folder that would hold it is not there either
        File,          // a regular file (through any links)
        Folder,        // a folder took the file's place
        Other,         // a pipe, a device, a socket or a link that leads nowhere
    };

    bool exists = false; // a regular file stands there
    qint64 size = -1;
    QDateTime modified;
    size_t hash = 0; // of the file's bytes; a fast hash, as no one forges a change here
    Presence presence = Presence::Missing;

    // The file as it is now, its bytes read (through readRegularFile()) and hashed; a file that
    // cannot be read counts as missing only when it is gone. Any thread may call it.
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
