#include "script/fileidentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace quorbind {

namespace {

QByteArray hashOf(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

FileIdentity FileIdentity::ofBytes(const QString &path, const QByteArray &bytes) {
    const QFileInfo info(path);
    return {info.isFile(), bytes.size(), info.lastModified(), hashOf(bytes)};
}

FileIdentity FileIdentity::ofFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {true, info.size(), info.lastModified(), QByteArray()};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return {true, info.size(), info.lastModified(), hash.result()};
}

} // namespace quorbind
