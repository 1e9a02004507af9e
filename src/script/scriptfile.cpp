#include "script/scriptfile.h"

#include "script/codepage.h"
#include "script/filemessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <optional>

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

// An error in both languages: words(russian) gives each.
template <typename Words> void fail(QString &english, QString &russian, const Words &words) {
    english = words(false);
    russian = words(true);
}

SaveResult cannotSave(const QString &path, const QString &reason, int error = 0) {
    SaveResult result;
    const QString why = systemReason(reason, error);
    fail(result.error, result.errorRussian, [&](bool ru) {
        return fileSentence(FileSentence::CannotSave, ru).arg(native(path), why) + u' ' +
               fileSentence(FileSentence::KeptAfterFailedSave, ru);
    });
    return result;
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
std::optional<FileSentence> notRegularReason(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return FileSentence::ABrokenLink;
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? FileSentence::AFolder : FileSentence::ADevice;
}

} // namespace

QString keptAfterFailedSave() {
    return fileSentence(FileSentence::KeptAfterFailedSave);
}

LoadResult load(const QString &path) {
    LoadResult result;
    // Fills in the refusal in both languages: the sentence with the file and its details.
    const auto refuse = [&](FileSentence sentence, const QString &second, const QString &third = {},
                            const QString &fourth = {}) {
        fail(result.error, result.errorRussian, [&](bool ru) {
            // One arg() call for all: a "%" in the path is never taken for a place.
            const QString text = fileSentence(sentence, ru);
            if (!fourth.isEmpty())
                return text.arg(native(path), second, third, fourth);
            if (!third.isEmpty())
                return text.arg(native(path), second, third);
            return text.arg(native(path), second);
        });
        result.text.clear();
        return result;
    };
    if (const std::optional<FileSentence> reason = notRegularReason(path)) {
        fail(result.error, result.errorRussian, [&](bool ru) {
            return fileSentence(FileSentence::NotRegular, ru)
                .arg(native(path), fileSentence(*reason, ru));
        });
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(FileSentence::CannotOpen, systemReason(file.errorString()));
    if (file.size() > MaxScriptBytes)
        return refuse(FileSentence::TooBig, number(file.size()), number(MaxScriptBytes));
    // One byte more than allowed tells a file that grew after its size was taken.
    const QByteArray bytes = file.read(MaxScriptBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(FileSentence::CannotOpen, systemReason(file.errorString()));
    if (bytes.size() > MaxScriptBytes)
        return refuse(FileSentence::TooBig, number(bytes.size()) + u'+', number(MaxScriptBytes));
    result.encoding = detectScriptEncoding(bytes);
    result.text = decodeScript(bytes, result.encoding);
    const TextLines lines = measureLines(result.text);
    if (lines.count > MaxScriptLines)
        return refuse(FileSentence::TooManyLines, number(lines.count), number(MaxScriptLines));
    if (const LongLine longLine = lines.firstTooLong; longLine.line > 0)
        return refuse(FileSentence::LineTooLong, number(longLine.line), number(longLine.length),
                      number(MaxLineLength));
    result.likeness = judgeScriptLikeness(bytes, result.encoding);
    result.identity = FileIdentity::ofBytes(path, bytes);
    return result;
}

SaveResult save(const QString &path, const QString &text, ScriptEncoding encoding) {
    const EncodedScript encoded = encodeScript(text, encoding);
    if (!encoded.ok()) {
        SaveResult refused;
        fail(refused.error, refused.errorRussian, [&](bool ru) {
            return encoded.refused->message(ru) + u' ' +
                   fileSentence(FileSentence::KeptAfterFailedSave, ru);
        });
        return refused;
    }

    // QSaveFile writes to a temporary file beside the target and renames it over the target
    // only on commit(); until then the old file stays whole. It refuses to write in place.
    QSaveFile file(path);
    const bool existed = QFile::exists(path);
    const QFileDevice::Permissions permissions = storedPermissions(path);
    if (QFileInfo(path).isDir()) {
        SaveResult folder;
        fail(folder.error, folder.errorRussian, [&](bool ru) {
            return fileSentence(FileSentence::CannotSave, ru)
                       .arg(native(path), fileSentence(FileSentence::ItIsAFolder, ru)) +
                   u' ' + fileSentence(FileSentence::KeptAfterFailedSave, ru);
        });
        return folder;
    }
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return cannotSave(path, file.errorString(), errno);
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.flush()) {
        const QString reason = systemReason(file.errorString(), errno);
        file.cancelWriting();
        return cannotSave(path, reason);
    }
    // Everything is flushed, so commit() has only to close and rename. Qt 6.4 still returns
    // true from it when the closing flush fails (QTBUG-75077): error() tells the truth.
    errno = 0;
    const bool committed = file.commit();
    if (committed && file.error() == QFileDevice::NoError) {
        // QSaveFile copies the old permissions with the "User" flags mixed in (Qt 6.4).
        if (existed && storedPermissions(path) != permissions)
            QFile::setPermissions(path, permissions);
        return {QString(), QString(), FileIdentity::ofBytes(path, encoded.bytes)};
    }
    return cannotSave(path, file.errorString(), errno);
}

} // namespace quorbind::scriptfile
