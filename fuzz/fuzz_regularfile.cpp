// The bounded reader takes whatever stands at a path: a file of any bytes and size around the
// limit, a link to it or a chain of links, a link that leads nowhere or round in a loop, a
// folder, a pipe, a device. It gives a regular file's bytes exactly when they fit the limit (or
// their start, when asked for that), refuses everything else with a reason that fits what
// stands there, never blocks and never reads more than one byte past the limit. Open and the
// command line, which read through it, refuse what it refuses.
#include "fuzzinput.h"

#include "script/regularfile.h"
#include "script/scriptfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace quorbind;
using namespace Qt::StringLiterals;

namespace {

enum class Shape : quint8 {
    File,         // a regular file of the input's bytes
    LinkToFile,   // a link to such a file
    LinkChain,    // a link to a link to such a file
    BrokenLink,   // a link to nothing
    LinkLoop,     // a link to itself
    Folder,       // a folder
    LinkToFolder, // a link to a folder
    Pipe,         // a pipe no one writes to
    LinkToZero,   // a link to /dev/zero
    Count,
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

const QTemporaryDir &workFolder() {
    static const QTemporaryDir folder;
    return folder;
}

// The folder of one run, made empty; what a run makes is removed before the next.
QDir runFolder() {
    QDir folder(QDir(workFolder().path()).filePath(u"run"_s));
    check(folder.removeRecursively() && folder.mkpath(u"."_s));
    return folder;
}

// Makes what `shape` says in `folder`; gives its path.
QString make(const QDir &folder, Shape shape, const QByteArray &bytes) {
    const QString path = folder.filePath(u"entry"_s);
    const QString target = path + u".target"_s;
    const auto writeTarget = [&] {
        QFile file(target);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    switch (shape) {
    case Shape::File: {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        break;
    }
    case Shape::LinkToFile:
        writeTarget();
        check(QFile::link(target, path));
        break;
    case Shape::LinkChain:
        writeTarget();
        check(QFile::link(target, path + u".middle"_s) && QFile::link(path + u".middle"_s, path));
        break;
    case Shape::BrokenLink:
        check(QFile::link(target, path));
        break;
    case Shape::LinkLoop:
        check(QFile::link(path, path));
        break;
    case Shape::Folder:
        check(folder.mkdir(QDir(path).dirName()));
        break;
    case Shape::LinkToFolder:
        check(folder.mkdir(QDir(target).dirName()) && QFile::link(target, path));
        break;
    case Shape::Pipe:
#ifdef Q_OS_UNIX
        check(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
        break;
    case Shape::LinkToZero:
        check(QFile::link(u"/dev/zero"_s, path));
        break;
    case Shape::Count:
        break;
    }
    return path;
}

bool holdsTheBytes(Shape shape) {
    return shape == Shape::File || shape == Shape::LinkToFile || shape == Shape::LinkChain;
}

void checkRefusal(Shape shape, const FileProblem &problem, const QString &path, qint64 size,
                  qint64 limit) {
    using Kind = FileProblem::Kind;
    check(problem.path == path);
    switch (shape) {
    case Shape::File:
    case Shape::LinkToFile:
    case Shape::LinkChain:
        check(problem.kind == Kind::TooBig && size > limit && problem.amount == size &&
              problem.limit == limit);
        break;
    case Shape::BrokenLink:
    case Shape::LinkLoop:
        check(problem.kind == Kind::IsBrokenLink);
        break;
    case Shape::Folder:
    case Shape::LinkToFolder:
        check(problem.kind == Kind::IsFolder);
        break;
    case Shape::Pipe:
    case Shape::LinkToZero:
        check(problem.kind == Kind::IsDevice);
        break;
    case Shape::Count:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const auto shape = static_cast<Shape>(input.byte() % quint8(Shape::Count));
    // Limits around the input's size, so both sides of the limit are reached.
    const qint64 limit = input.number(4096);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = make(runFolder(), shape, bytes);
    const qint64 fileSize = bytes.size();

    const Result<QByteArray, FileProblem> whole = readRegularFile(path, limit);
    if (whole.ok())
        check(holdsTheBytes(shape) && fileSize <= limit && whole.value() == bytes);
    else
        checkRefusal(shape, whole.reason(), path, fileSize, limit);

    const Result<QByteArray, FileProblem> start =
        readRegularFile(path, limit, OverLimit::ReadStart);
    if (start.ok()) {
        check(holdsTheBytes(shape) && start.value() == bytes.first(qMin(fileSize, limit + 1)));
    } else {
        check(!holdsTheBytes(shape));
        checkRefusal(shape, start.reason(), path, fileSize, limit);
    }

    // Open refuses what the reader refuses; what it takes, it takes whole.
    const Result<QByteArray, FileProblem> opened = scriptfile::loadBytes(path);
    check(opened.ok() == scriptfile::load(path).ok());
    if (opened.ok())
        check(holdsTheBytes(shape) && opened.value() == bytes);
    else if (!holdsTheBytes(shape))
        checkRefusal(shape, opened.reason(), path, fileSize, scriptfile::MaxScriptBytes);
    return 0;
}
