#include "script/scriptfile.h"

#include "script/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>

namespace quorbind::scriptfile {

namespace {

using Kind = FileProblem::Kind;

// The system's own words for the error. errno is the system's reason when the call that
// failed set it (callers clear it first): Qt's own text for a failed write or a refused save
// file is often vaguer ("Unknown error", "is not writable").
QString systemReason(const QString &qtReason, int error = 0) {
    return error != 0 ? qt_error_string(error) : qtReason;
}

Failure<FileProblem> problem(Kind kind, const QString &path) {
    FileProblem found;
    found.kind = kind;
    found.path = path;
    return Failure(std::move(found));
}

Failure<FileProblem> systemProblem(Kind kind, const QString &path, const QString &reason) {
    Failure<FileProblem> found = problem(kind, path);
    found.reason.systemReason = reason;
    return found;
}

Failure<FileProblem> tooMuch(Kind kind, const QString &path, qint64 amount, qint64 limit) {
    Failure<FileProblem> found = problem(kind, path);
    found.reason.amount = amount;
    found.reason.limit = limit;
    return found;
}

// The permission bits a file really has. The "User" flags describe the current user's access
// (for root: any execute bit at all), and giving them back would widen the owner's rights.
QFileDevice::Permissions storedPermissions(const QString &path) {
    constexpr QFileDevice::Permissions OwnerGroupOther =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::permissions(path) & OwnerGroupOther;
}

// Why path, which exists in some form, is not a regular file to read; empty when it is one
// (or is missing, which opening will report).
std::optional<Kind> notRegularReason(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return Kind::IsBrokenLink;
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? Kind::IsFolder : Kind::IsDevice;
}

} // namespace

Result<LoadedScript, FileProblem> load(const QString &path) {
    if (const std::optional<Kind> kind = notRegularReason(path))
        return problem(*kind, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return systemProblem(Kind::CannotOpen, path, systemReason(file.errorString()));
    if (file.size() > MaxScriptBytes)
        return tooMuch(Kind::TooBig, path, file.size(), MaxScriptBytes);
    // One byte more than allowed tells a file that grew after its size was taken.
    const QByteArray bytes = file.read(MaxScriptBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return systemProblem(Kind::CannotOpen, path, systemReason(file.errorString()));
    if (bytes.size() > MaxScriptBytes) {
        Failure<FileProblem> grew = tooMuch(Kind::TooBig, path, bytes.size(), MaxScriptBytes);
        grew.reason.atLeast = true;
        return grew;
    }
    LoadedScript loaded;
    loaded.encoding = detectScriptEncoding(bytes);
    loaded.text = decodeScript(bytes, loaded.encoding);
    const TextLines lines = measureLines(loaded.text);
    if (lines.count > MaxScriptLines)
        return tooMuch(Kind::TooManyLines, path, lines.count, MaxScriptLines);
    if (const LongLine longLine = lines.firstTooLong; longLine.line > 0) {
        Failure<FileProblem> tooLong =
            tooMuch(Kind::LineTooLong, path, longLine.length, MaxLineLength);
        tooLong.reason.line = longLine.line;
        return tooLong;
    }
    loaded.likeness = judgeScriptLikeness(bytes, loaded.encoding);
    loaded.identity = FileIdentity::ofBytes(path, bytes);
    return loaded;
}

Result<FileIdentity, FileProblem> save(const QString &path, const QString &text,
                                       ScriptEncoding encoding) {
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text, encoding);
    if (!encoded.ok()) {
        Failure<FileProblem> refused = problem(Kind::Unencodable, path);
        refused.reason.character = encoded.reason();
        return refused;
    }
    const QByteArray &bytes = encoded.value();

    // QSaveFile writes to a temporary file beside the target and renames it over the target
    // only on commit(); until then the old file stays whole. It refuses to write in place.
    QSaveFile file(path);
    const bool existed = QFile::exists(path);
    const QFileDevice::Permissions permissions = storedPermissions(path);
    if (QFileInfo(path).isDir())
        return problem(Kind::SaveOverFolder, path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return systemProblem(Kind::CannotSave, path, systemReason(file.errorString(), errno));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = systemReason(file.errorString(), errno);
        file.cancelWriting();
        return systemProblem(Kind::CannotSave, path, reason);
    }
    // Everything is flushed, so commit() has only to close and rename. Qt 6.4 still returns
    // true from it when the closing flush fails (QTBUG-75077): error() tells the truth.
    errno = 0;
    const bool committed = file.commit();
    if (committed && file.error() == QFileDevice::NoError) {
        // QSaveFile copies the old permissions with the "User" flags mixed in (Qt 6.4).
        if (existed && storedPermissions(path) != permissions)
            QFile::setPermissions(path, permissions);
        return FileIdentity::ofBytes(path, bytes);
    }
    return systemProblem(Kind::CannotSave, path, systemReason(file.errorString(), errno));
}

} // namespace quorbind::scriptfile
