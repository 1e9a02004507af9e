#include "script/scriptfile.h"

#include "script/codepage.h"
#include "script/filemessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace quorbind::scriptfile {

namespace {

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString number(qint64 value) {
    return QLocale::c().toString(value);
}

// The system's own words for the error, without a final stop. errno is the system's reason
// when the call that failed set it (callers clear it first): Qt's own text for a failed write
// or a refused save file is often vaguer ("Unknown error", "is not writable").
QString systemReason(const QString &qtReason, int error = 0) {
    QString reason = error != 0 ? qt_error_string(error) : qtReason;
    if (reason.isEmpty())
        reason = u"Unknown error"_s;
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

QString cannotSave(const QString &path, const QString &reason, int error = 0) {
    return fileSentence(FileSentence::CannotSave).arg(native(path), systemReason(reason, error)) +
           u' ' + fileSentence(FileSentence::KeptAfterFailedSave);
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
QString notRegularReason(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return fileSentence(FileSentence::ABrokenLink);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? fileSentence(FileSentence::AFolder) : fileSentence(FileSentence::ADevice);
}

} // namespace

QString keptAfterFailedSave() {
    return fileSentence(FileSentence::KeptAfterFailedSave);
}

LoadResult load(const QString &path) {
    LoadResult result;
    if (const QString reason = notRegularReason(path); !reason.isEmpty()) {
        result.error = fileSentence(FileSentence::NotRegular).arg(native(path), reason);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = fileSentence(FileSentence::CannotOpen)
                           .arg(native(path), systemReason(file.errorString()));
        return result;
    }
    if (file.size() > MaxScriptBytes) {
        result.error = fileSentence(FileSentence::TooBig)
                           .arg(native(path), number(file.size()), number(MaxScriptBytes));
        return result;
    }
    // One byte more than allowed tells a file that grew after its size was taken.
    const QByteArray bytes = file.read(MaxScriptBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = fileSentence(FileSentence::CannotOpen)
                           .arg(native(path), systemReason(file.errorString()));
        return result;
    }
    if (bytes.size() > MaxScriptBytes) {
        result.error = fileSentence(FileSentence::TooBig)
                           .arg(native(path), number(bytes.size()) + u'+', number(MaxScriptBytes));
        return result;
    }
    result.encoding = detectScriptEncoding(bytes);
    result.text = decodeScript(bytes, result.encoding);
    const TextLines lines = measureLines(result.text);
    if (lines.count > MaxScriptLines) {
        result.error = fileSentence(FileSentence::TooManyLines)
                           .arg(native(path), number(lines.count), number(MaxScriptLines));
        result.text.clear();
        return result;
    }
    if (const LongLine longLine = lines.firstTooLong; longLine.line > 0) {
        result.error = fileSentence(FileSentence::LineTooLong)
                           .arg(native(path), number(longLine.line), number(longLine.length),
                                number(MaxLineLength));
        result.text.clear();
        return result;
    }
    result.likeness = judgeScriptLikeness(bytes, result.encoding);
    result.identity = FileIdentity::ofBytes(path, bytes);
    return result;
}

SaveResult save(const QString &path, const QString &text, ScriptEncoding encoding) {
    const EncodedScript encoded = encodeScript(text, encoding);
    if (!encoded.ok())
        return {encoded.refused->message() + u' ' + fileSentence(FileSentence::KeptAfterFailedSave),
                {}};

    // QSaveFile writes to a temporary file beside the target and renames it over the target
    // only on commit(); until then the old file stays whole. It refuses to write in place.
    QSaveFile file(path);
    const bool existed = QFile::exists(path);
    const QFileDevice::Permissions permissions = storedPermissions(path);
    if (QFileInfo(path).isDir())
        return {cannotSave(path, fileSentence(FileSentence::ItIsAFolder)), {}};
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return {cannotSave(path, file.errorString(), errno), {}};
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.flush()) {
        const QString reason = systemReason(file.errorString(), errno);
        file.cancelWriting();
        return {cannotSave(path, reason), {}};
    }
    // Everything is flushed, so commit() has only to close and rename. Qt 6.4 still returns
    // true from it when the closing flush fails (QTBUG-75077): error() tells the truth.
    errno = 0;
    const bool committed = file.commit();
    if (committed && file.error() == QFileDevice::NoError) {
        // QSaveFile copies the old permissions with the "User" flags mixed in (Qt 6.4).
        if (existed && storedPermissions(path) != permissions)
            QFile::setPermissions(path, permissions);
        return {QString(), FileIdentity::ofBytes(path, encoded.bytes)};
    }
    return {cannotSave(path, file.errorString(), errno), {}};
}

} // namespace quorbind::scriptfile
