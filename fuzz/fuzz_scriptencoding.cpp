// Any bytes opened and saved unchanged give back the same bytes, line breaks aside: the
// encoding recognised reads them to a text that writes back to them, each line break (CR LF,
// a lone CR, a lone LF) written as CR LF in that encoding. The quick judgements of a file
// take any bytes.
#include "script/scriptencoding.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>

using namespace quorbind;

namespace {

// The bytes with every line break made CR LF, reading them in units of one or two bytes.
QByteArray withCrLf(const QByteArray &bytes, qsizetype unit, bool littleEndian) {
    const auto unitAt = [&](qsizetype i) -> unsigned {
        if (unit == 1)
            return static_cast<unsigned char>(bytes.at(i));
        const auto first = static_cast<unsigned char>(bytes.at(i));
        const auto second = static_cast<unsigned char>(bytes.at(i + 1));
        return littleEndian ? first | second << 8 : second | first << 8;
    };
    const auto put = [&](QByteArray &out, unsigned value) {
        if (unit == 1) {
            out += char(value);
        } else if (littleEndian) {
            out += char(value & 0xFF);
            out += char(value >> 8);
        } else {
            out += char(value >> 8);
            out += char(value & 0xFF);
        }
    };
    QByteArray normal;
    for (qsizetype i = 0; i + unit <= bytes.size(); i += unit) {
        const unsigned value = unitAt(i);
        if (value == '\r' || value == '\n') {
            put(normal, '\r');
            put(normal, '\n');
            if (value == '\r' && i + 2 * unit <= bytes.size() && unitAt(i + unit) == '\n')
                i += unit;
        } else {
            put(normal, value);
        }
    }
    return normal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ScriptEncoding encoding = detectScriptEncoding(bytes);
    const QString text = decodeScript(bytes, encoding);
    const Result<QByteArray, UnencodableCharacter> saved = encodeScript(text, encoding);
    if (!saved.ok())
        std::abort();

    const qsizetype mark = !encoding.byteOrderMark                   ? 0
                           : encoding.charset == ScriptCharset::Utf8 ? 3
                                                                     : 2;
    const QByteArray body = bytes.sliced(mark);
    const bool little = encoding.charset == ScriptCharset::Utf16LE;
    const QByteArray expected =
        bytes.first(mark) + withCrLf(body, encoding.isUtf16() ? 2 : 1, little);
    if (saved.value() != expected)
        std::abort();
    // Read again, the saved bytes are the same text, and a file with a byte order mark is
    // taken for the same encoding. (Without a mark the encoding is judged by patterns that a
    // changed line break can tip: an odd length made even, NUL bytes moved to other places.)
    if (encoding.byteOrderMark && detectScriptEncoding(saved.value()) != encoding)
        std::abort();
    if (decodeScript(saved.value(), encoding) != text)
        std::abort();

    (void)judgeScriptLikeness(bytes, encoding);
    const TextLines lines = measureLines(text);
    if (lines.count != text.count(u'\n') + 1 ||
        (lines.firstTooLong.line > 0 && lines.firstTooLong.length <= MaxLineLength))
        std::abort();
    return 0;
}
