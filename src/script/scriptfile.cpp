#include "script/scriptfile.h"

#include "script/codepage.h"
#include "script/regularfile.h"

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

// A file's text as Open takes it.
struct OpenedText {
    QString text;
    ScriptEncoding encoding;
};

// What Open makes of a file's bytes: its text, or the reason it refuses it.
Result<OpenedText, FileProblem> openBytes(const QString &path, const QByteArray &bytes) {
    if (bytes.size() > MaxScriptBytes)
        return tooMuch(Kind::TooBig, path, bytes.size(), MaxScriptBytes);
    OpenedText opened;
    opened.encoding = detectScriptEncoding(bytes);
    opened.text = decodeScript(bytes, opened.encoding);
    if (const qsizetype lines = fileLineCount(opened.text); lines > MaxScriptLines)
        return tooMuch(Kind::TooManyLines, path, lines, MaxScriptLines);
    if (const LongLine longLine = measureLines(opened.text).firstTooLong; longLine.line > 0) {
        Failure<FileProblem> tooLong =
            tooMuch(Kind::LineTooLong, path, longLine.length, MaxLineLength);
        tooLong.reason.line = longLine.line;
        return tooLong;
    }
    return opened;
}

// Why a save that the system refused failed: the folder, when that is what stops it, else
// the system's reason about the file.
Failure<FileProblem> saveRefused(const QString &path, const QString &reason, int error) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return problem(Kind::FolderMissing, path);
    if ((error == EACCES || error == EPERM) && folder.isDir() && !folder.isWritable())
        return systemProblem(Kind::FolderNotWritable, path, reason);
    return systemProblem(Kind::CannotSave, path, reason);
}

} // namespace

qsizetype fileLineCount(const QString &text) {
    if (text.isEmpty())
        return 0;
    return text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1);
}

Result<LoadedScript, FileProblem> load(const QString &path) {
    const Result<QByteArray, FileProblem> bytes = readRegularFile(path, MaxScriptBytes);
    if (!bytes.ok())
        return Failure(bytes.reason());
    Result<OpenedText, FileProblem> opened = openBytes(path, bytes.value());
    if (!opened.ok())
        return Failure(opened.reason());
    LoadedScript loaded;
    loaded.text = std::move(opened.value().text);
    loaded.encoding = opened.value().encoding;
    loaded.likeness = judgeScriptLikeness(bytes.value(), loaded.encoding);
    loaded.identity = FileIdentity::ofBytes(path, bytes.value());
    return loaded;
}

Result<QByteArray, FileProblem> loadBytes(const QString &path) {
    Result<QByteArray, FileProblem> bytes = readRegularFile(path, MaxScriptBytes);
    if (!bytes.ok())
        return bytes;
    if (const Result<OpenedText, FileProblem> opened = openBytes(path, bytes.value()); !opened.ok())
        return Failure(opened.reason());
    return bytes;
}

Result<void, FileProblem> checkReopenable(const QString &path, const QString &text,
                                          ScriptEncoding encoding) {
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text, encoding);
    if (!encoded.ok())
        return {};
    if (const Result<OpenedText, FileProblem> opened = openBytes(path, encoded.value());
        !opened.ok())
        return Failure(opened.reason());
    return {};
}

Result<FileIdentity, FileProblem> save(const QString &path, const QString &text,
                                       ScriptEncoding encoding,
                                       const std::optional<FileIdentity> &unchangedSince) {
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text, encoding);
    if (!encoded.ok()) {
        Failure<FileProblem> unencodable = problem(Kind::Unencodable, path);
        unencodable.reason.character = encoded.reason();
        unencodable.reason.fileKept = QFileInfo(path).isFile();
        return unencodable;
    }
    return saveBytes(path, encoded.value(), unchangedSince);
}

Result<FileIdentity, FileProblem> saveBytes(const QString &path, const QByteArray &bytes,
                                            const std::optional<FileIdentity> &unchangedSince) {
    const QFileInfo before(path);
    const bool existed = before.isFile();
    // Every refusal says whether a file stands there, kept as it was.
    const auto refused = [existed](Failure<FileProblem> found) {
        found.reason.fileKept = existed;
        return found;
    };
    // QSaveFile writes to a temporary file beside the target and renames it over the target
    // only on commit(); until then the old file stays whole. It refuses to write in place.
    QSaveFile file(path);
    const QFileDevice::Permissions permissions = storedPermissions(path);
    if (before.isDir())
        return refused(problem(Kind::SaveOverFolder, path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        return refused(saveRefused(path, systemReason(file.errorString(), error), error));
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = systemReason(file.errorString(), errno);
        file.cancelWriting();
        return refused(systemProblem(Kind::CannotSave, path, reason));
    }
    // The last look before the temporary file takes the file's place.
    if (unchangedSince && !unchangedSince->sameContent(FileIdentity::ofFile(path))) {
        file.cancelWriting();
        return refused(problem(Kind::ChangedWhileSaving, path));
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
    const int error = errno;
    return refused(saveRefused(path, systemReason(file.errorString(), error), error));
}

} // namespace quorbind::scriptfile
