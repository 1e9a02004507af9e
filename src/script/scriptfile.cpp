#include "script/scriptfile.h"

#include "script/codepage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quorbind::scriptfile {

namespace {

// Far beyond any real script, and small enough that the text and its window stay in memory.
constexpr qint64 MaxScriptBytes = qint64{64} * 1024 * 1024;

QString withPath(const QString &message, const QString &path) {
    return message.arg(QDir::toNativeSeparators(path));
}

const QString StreamWriteError = u"Stream write error."_s;

// The permission bits a file really has. The "User" flags describe the current user's access
// (for root: any execute bit at all), and giving them back would widen the owner's rights.
QFileDevice::Permissions storedPermissions(const QString &path) {
    constexpr QFileDevice::Permissions OwnerGroupOther =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::permissions(path) & OwnerGroupOther;
}

} // namespace

LoadResult load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QString(), withPath(u"Cannot open file %1."_s, path)};
    const QString tooLong = u"Text exceeds memo capacity."_s;
    if (!file.isSequential() && file.size() > MaxScriptBytes)
        return {QString(), tooLong};
    // Where the size is not known ahead, one byte more than allowed tells a too long file.
    const QByteArray bytes = file.isSequential() ? file.read(MaxScriptBytes + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {QString(), u"Stream read error."_s};
    if (bytes.size() > MaxScriptBytes)
        return {QString(), tooLong};
    return {decodeScript(bytes), QString()};
}

SaveResult save(const QString &path, const QString &text) {
    const EncodedScript encoded = encodeScript(text);
    if (!encoded.ok())
        return {encoded.refused->message()};

    // QSaveFile writes to a temporary file beside the target and renames it over the target
    // only on commit(); until then the old file stays whole. It refuses to write in place.
    QSaveFile file(path);
    const bool existed = QFile::exists(path);
    const QFileDevice::Permissions permissions = storedPermissions(path);
    if (!file.open(QIODevice::WriteOnly))
        return {withPath(u"Cannot create file %1."_s, path)};
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.flush()) {
        file.cancelWriting();
        return {StreamWriteError};
    }
    // Everything is flushed, so commit() has only to close and rename. Qt 6.4 still returns
    // true from it when the closing flush fails (QTBUG-75077): error() tells the truth.
    const bool committed = file.commit();
    if (committed && file.error() == QFileDevice::NoError) {
        // QSaveFile copies the old permissions with the "User" flags mixed in (Qt 6.4).
        if (existed && storedPermissions(path) != permissions)
            QFile::setPermissions(path, permissions);
        return {};
    }
    if (file.error() == QFileDevice::RenameError)
        return {withPath(u"Cannot create file %1."_s, path)};
    return {StreamWriteError};
}

} // namespace quorbind::scriptfile
