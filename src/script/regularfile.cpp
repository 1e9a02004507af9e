#include "script/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorbind {

namespace {

using Kind = FileProblem::Kind;

Failure<FileProblem> problem(Kind kind, const QString &path) {
    FileProblem found;
    found.kind = kind;
    found.path = path;
    return Failure(std::move(found));
}

Failure<FileProblem> cannotOpen(const QString &path, const QString &reason) {
    Failure<FileProblem> found = problem(Kind::CannotOpen, path);
    found.reason.systemReason = reason;
    return found;
}

Failure<FileProblem> tooBig(const QString &path, qint64 size, qint64 limit, bool atLeast) {
    Failure<FileProblem> found = problem(Kind::TooBig, path);
    found.reason.amount = size;
    found.reason.limit = limit;
    found.reason.atLeast = atLeast;
    return found;
}

#ifdef Q_OS_UNIX

Kind kindOfNonRegular(mode_t mode) {
    return S_ISDIR(mode) ? Kind::IsFolder : Kind::IsDevice;
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// Why a path that cannot be looked at is refused: a link that leads nowhere, or the system's
// reason (no such file, permission denied, not a directory...).
Failure<FileProblem> unreachable(const QString &path, const QByteArray &name, int error) {
    struct stat link {};
    if ((error == ENOENT || error == ELOOP) && ::lstat(name.constData(), &link) == 0 &&
        S_ISLNK(link.st_mode))
        return problem(Kind::IsBrokenLink, path);
    return cannotOpen(path, qt_error_string(error));
}

Result<QByteArray, FileProblem> readPosix(const QString &path, qint64 limit, OverLimit over) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return cannotOpen(path, qt_error_string(ENOENT));
    // Looked at before it is opened: opening a device can do something by itself (a terminal
    // becomes ours, a tape rewinds), and opening a pipe for reading waits for a writer.
    struct stat named {};
    if (::stat(name.constData(), &named) != 0)
        return unreachable(path, name, errno);
    if (!S_ISREG(named.st_mode))
        return problem(kindOfNonRegular(named.st_mode), path);
    const bool refuseOver = over == OverLimit::Refuse;
    if (named.st_size > limit && refuseOver)
        return tooBig(path, named.st_size, limit, false);

    // O_NONBLOCK: should the name lead to a pipe by now, the open still returns at once.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return unreachable(path, name, errno);
    const Descriptor file(fd);
    // What was opened is what counts.
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        return cannotOpen(path, qt_error_string(errno));
    if (!S_ISREG(opened.st_mode))
        return problem(kindOfNonRegular(opened.st_mode), path);
    if (opened.st_size > limit && refuseOver)
        return tooBig(path, opened.st_size, limit, false);

    // Room for the size seen and one byte more, which tells a file that grew; it grows to
    // limit + 1 bytes only when the file keeps growing.
    QByteArray bytes(std::min<qint64>(opened.st_size, limit) + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (true) {
        if (got == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(limit + 1);
        }
        const ssize_t count = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return cannotOpen(path, qt_error_string(errno));
        if (count == 0)
            break;
        got += count;
    }
    if (got > limit && refuseOver)
        return tooBig(path, got, limit, true);
    bytes.truncate(got);
    return bytes;
}

#else

// Qt's own file engine: Windows has no pipes or devices in its folders, but names such as
// CON or \\.\pipe\x lead to them.
Result<QByteArray, FileProblem> readWithQt(const QString &path, qint64 limit, OverLimit over) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return problem(Kind::IsBrokenLink, path);
    if (info.isDir())
        return problem(Kind::IsFolder, path);
    if (info.exists() && !info.isFile())
        return problem(Kind::IsDevice, path);
    const bool refuseOver = over == OverLimit::Refuse;
    if (info.isFile() && info.size() > limit && refuseOver)
        return tooBig(path, info.size(), limit, false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(path, file.errorString());
    // A sequential file is no file on a disk: a console, a pipe, a device.
    if (file.isSequential())
        return problem(Kind::IsDevice, path);
    if (file.size() > limit && refuseOver)
        return tooBig(path, file.size(), limit, false);
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(path, file.errorString());
    if (bytes.size() > limit && refuseOver)
        return tooBig(path, bytes.size(), limit, true);
    return bytes;
}

#endif

} // namespace

Result<QByteArray, FileProblem> readRegularFile(const QString &path, qint64 limit, OverLimit over) {
#ifdef Q_OS_UNIX
    return readPosix(path, limit, over);
#else
    return readWithQt(path, limit, over);
#endif
}

} // namespace quorbind
