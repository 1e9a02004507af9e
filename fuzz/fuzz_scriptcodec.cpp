// Script file bytes -> text -> bytes: no crash, every decoded text can be saved, and the bytes
// come back as they were with every line break (CR LF, a lone CR, a lone LF) written as CR LF.
// The same data read as UTF-16 text goes the other way: either the save is refused at a line
// the text has, or the bytes read back give the text with its line breaks as "\n".
#include "script/codepage.h"
#include "wording/filewording.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

QByteArray withCrLf(const QByteArray &bytes) {
    QByteArray normal;
    normal.reserve(bytes.size() * 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes.at(i);
        if (b == '\r' || b == '\n') {
            normal += "\r\n";
            if (b == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            normal += b;
        }
    }
    return normal;
}

QString withLf(const QString &text) {
    QString normal = text;
    normal.replace(u"\r\n"_s, u"\n"_s);
    normal.replace(u'\r', u'\n');
    return normal;
}

// The text a file holds, worked out byte by byte: every byte but a line break decoded alone.
QString decodedOneByOne(const QByteArray &bytes) {
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes.at(i);
        if (b == '\r' || b == '\n') {
            text += u'\n';
            if (b == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            text += decodeScript(QByteArray(1, b));
        }
    }
    return text;
}

void checkBytes(const QByteArray &bytes) {
    const QString text = decodeScript(bytes);
    if (text != decodedOneByOne(bytes))
        std::abort();
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    if (!encoded.ok() || encoded.value() != withCrLf(bytes))
        std::abort();
}

void checkText(const QString &text) {
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    if (!encoded.ok()) {
        // The first character that cannot be saved on its own is the one named.
        qsizetype at = 0;
        while (at < text.size() && encodeScript(QString(text.at(at))).ok())
            ++at;
        if (at == text.size())
            std::abort();
        const qsizetype line = withLf(text.left(at)).count(u'\n') + 1;
        const char32_t codePoint = text.at(at).isHighSurrogate() && at + 1 < text.size() &&
                                           text.at(at + 1).isLowSurrogate()
                                       ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                                       : text.at(at).unicode();
        if (encoded.reason().line != line || encoded.reason().codePoint != codePoint ||
            unencodableText(encoded.reason()).isEmpty())
            std::abort();
        return;
    }
    if (decodeScript(encoded.value()) != withLf(text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkBytes(bytes);
    checkText(QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                                 bytes.size() / 2));
    return 0;
}
