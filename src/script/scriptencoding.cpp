#include "script/scriptencoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";
constexpr qsizetype Utf8MarkSize = 3;
constexpr qsizetype Utf16MarkSize = 2;
// How much of a file the quick judgements look at: enough for any real script's first lines.
constexpr qsizetype SampleBytes = 8 * 1024;

qsizetype markSize(ScriptEncoding encoding) {
    if (!encoding.byteOrderMark)
        return 0;
    return encoding.charset == ScriptCharset::Utf8 ? Utf8MarkSize : Utf16MarkSize;
}

// UTF-16 code units from bytes of the given order; the byte count must be even.
QString fromUtf16(QByteArrayView bytes, bool littleEndian) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar *out = text.data();
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char first = in[2 * i];
        const unsigned char second = in[2 * i + 1];
        out[i] = QChar(char16_t(littleEndian ? first | second << 8 : second | first << 8));
    }
    return text;
}

QByteArray toUtf16(const QString &text, bool littleEndian) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const char low = char(unit & 0xFF);
        const char high = char(unit >> 8);
        out[2 * i] = littleEndian ? low : high;
        out[2 * i + 1] = littleEndian ? high : low;
    }
    return bytes;
}

// Every line break ("\r\n", a lone "\r", a lone "\n") as one "\n".
QString withLf(QString text) {
    if (!text.contains(u'\r'))
        return text;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

QString withCrLf(const QString &text) {
    QString normal = withLf(text);
    normal.replace(u'\n', u"\r\n"_s);
    return normal;
}

bool isValidUtf8(QByteArrayView bytes) {
    // Overlong forms, surrogates and stray bytes are not UTF-8: such bytes stay Windows-1251.
    return bytes.isValidUtf8();
}

bool hasByteAboveAscii(QByteArrayView bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
}

// UTF-16 without a mark: most characters of a script are ASCII, so one byte of every pair
// is NUL and the other is not. Looks at the start of the file only.
std::optional<ScriptCharset> utf16ByNulPattern(const QByteArray &bytes) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    const qsizetype sample = std::min(bytes.size(), SampleBytes);
    qsizetype evenNuls = 0;
    qsizetype oddNuls = 0;
    for (qsizetype i = 0; i + 1 < sample; i += 2) {
        evenNuls += bytes.at(i) == '\0';
        oddNuls += bytes.at(i + 1) == '\0';
    }
    const qsizetype units = sample / 2;
    if (oddNuls * 2 >= units && evenNuls * 8 < oddNuls)
        return ScriptCharset::Utf16LE;
    if (evenNuls * 2 >= units && oddNuls * 8 < evenNuls)
        return ScriptCharset::Utf16BE;
    return std::nullopt;
}

qsizetype lineOf(const QString &text, qsizetype position) {
    return withLf(text.left(position)).count(u'\n') + 1;
}

} // namespace

ScriptEncoding detectScriptEncoding(const QByteArray &bytes) {
    if (bytes.startsWith(Utf8Mark) && isValidUtf8(QByteArrayView(bytes).sliced(Utf8MarkSize)))
        return {ScriptCharset::Utf8, true};
    // A marked UTF-16 file has whole code units after its mark.
    if (bytes.size() % 2 == 0) {
        if (bytes.startsWith("\xFF\xFE"))
            return {ScriptCharset::Utf16LE, true};
        if (bytes.startsWith("\xFE\xFF"))
            return {ScriptCharset::Utf16BE, true};
        if (const auto charset = utf16ByNulPattern(bytes))
            return {*charset, false};
    }
    if (hasByteAboveAscii(bytes) && isValidUtf8(bytes))
        return {ScriptCharset::Utf8, false};
    return {};
}

QString decodeScript(const QByteArray &bytes, ScriptEncoding encoding) {
    const QByteArrayView body = QByteArrayView(bytes).sliced(markSize(encoding));
    switch (encoding.charset) {
    case ScriptCharset::Windows1251:
        return decodeScript(bytes);
    case ScriptCharset::Utf8: {
        // A byte order mark after the one taken off is text: fromUtf8() would drop it too.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return withLf(decoder.decode(body));
    }
    case ScriptCharset::Utf16LE:
    case ScriptCharset::Utf16BE:
        return withLf(
            fromUtf16(body.first(body.size() / 2 * 2), encoding.charset == ScriptCharset::Utf16LE));
    }
    return {};
}

Result<QByteArray, UnencodableCharacter> encodeScript(const QString &text,
                                                      ScriptEncoding encoding) {
    switch (encoding.charset) {
    case ScriptCharset::Windows1251:
        return encodeScript(text);
    case ScriptCharset::Utf8: {
        // A lone surrogate has no UTF-8 form; every other character has one.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate())
                return Failure(UnencodableCharacter{c.unicode(), lineOf(text, i)});
        }
        QByteArray bytes = encoding.byteOrderMark ? QByteArray(Utf8Mark) : QByteArray();
        bytes += withCrLf(text).toUtf8();
        return bytes;
    }
    case ScriptCharset::Utf16LE:
    case ScriptCharset::Utf16BE: {
        const bool little = encoding.charset == ScriptCharset::Utf16LE;
        QByteArray bytes;
        if (encoding.byteOrderMark)
            bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        bytes += toUtf16(withCrLf(text), little);
        return bytes;
    }
    }
    return QByteArray();
}

ScriptLikeness judgeScriptLikeness(const QByteArray &bytes, ScriptEncoding encoding) {
    const QByteArray sample = bytes.first(std::min(bytes.size(), SampleBytes));
    // In UTF-16 the NUL bytes are half of every ASCII character: judge the characters.
    QString characters;
    if (encoding.isUtf16()) {
        characters = decodeScript(sample.first(sample.size() / 2 * 2), encoding);
    } else {
        if (sample.contains('\0'))
            return ScriptLikeness::BinaryNulBytes;
        characters = QString::fromLatin1(sample);
    }
    const auto isControl = [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') ||
               c.unicode() == 0x7F;
    };
    const qsizetype controls = std::count_if(characters.cbegin(), characters.cend(), isControl);
    if (controls * 2 > characters.size())
        return ScriptLikeness::ControlCharacters;
    if (encoding.isUtf16() && characters.contains(QChar(0)))
        return ScriptLikeness::BinaryNulBytes;
    return ScriptLikeness::Script;
}

TextLines measureLines(const QString &text) {
    TextLines measured;
    qsizetype start = 0;
    while (true) {
        ++measured.count;
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        if (end - start > MaxLineLength && measured.firstTooLong.line == 0)
            measured.firstTooLong = {measured.count, end - start};
        if (last)
            return measured;
        start = end + 1;
    }
}

} // namespace quorbind
