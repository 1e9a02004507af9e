#include "script/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorbind {

namespace {

// Windows-1251, bytes 0x80 to 0xFF. The lower half is ASCII and maps to itself.
constexpr std::array<char16_t, 128> UpperHalf = {
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    // 0x90; 0x98 is unassigned and stands for U+0098
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
    // 0xC0 to 0xFF: the Russian alphabet without Ё/ё, in order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, //
};

using ReverseEntry = std::pair<char16_t, unsigned char>;

// The upper half sorted by character, for a binary search when writing.
constexpr std::array<ReverseEntry, 128> makeReverse() {
    std::array<ReverseEntry, 128> reverse{};
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        reverse[i] = {UpperHalf[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(reverse.begin(), reverse.end());
    return reverse;
}

constexpr std::array<ReverseEntry, 128> Reverse = makeReverse();

// The byte for a character of the upper half, or -1 when Windows-1251 lacks it.
int upperByteFor(char16_t c) {
    const auto it = std::lower_bound(Reverse.begin(), Reverse.end(), c,
                                     [](const ReverseEntry &e, char16_t v) { return e.first < v; });
    return it != Reverse.end() && it->first == c ? it->second : -1;
}

char32_t codePointAt(const QString &text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// Whether a character can be shown between quotes in a message: line and paragraph
// separators would break the message, controls and lone surrogates show nothing.
bool isShowable(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return QChar::isPrint(c) && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

} // namespace

QString decodeScript(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    const char *in = bytes.constData();
    const char *const end = in + bytes.size();
    while (in != end) {
        const auto byte = static_cast<unsigned char>(*in++);
        if (byte == '\r') {
            *out++ = u'\n';
            if (in != end && *in == '\n')
                ++in;
        } else if (byte < 0x80) {
            *out++ = QChar(char16_t(byte));
        } else {
            *out++ = QChar(UpperHalf[byte - 0x80]);
        }
    }
    text.truncate(out - begin);
    return text;
}

QString UnencodableCharacter::character() const {
    QString shown = u"U+%1"_qs.arg(static_cast<uint>(codePoint), 4, 16, QChar(u'0')).toUpper();
    if (isShowable(codePoint))
        shown += u" '"_qs + QString::fromUcs4(&codePoint, 1) + u'\'';
    return shown;
}

QString UnencodableCharacter::message() const {
    const QString sentence = u"Cannot save the script: line %1 holds the character %2, which the "
                             u"Windows-1251 code page does not have."_qs;
    return sentence.arg(QString::number(line), character());
}

EncodedScript encodeScript(const QString &text) {
    const qsizetype size = text.size();
    // Each line break may grow by one byte; every other character gives one byte.
    QByteArray bytes(size + text.count(u'\n') + text.count(u'\r'), Qt::Uninitialized);
    char *const begin = bytes.data();
    char *out = begin;
    const QChar *const in = text.constData();
    qsizetype line = 1;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            if (c == u'\r' || c == u'\n') {
                *out++ = '\r';
                *out++ = '\n';
                ++line;
                if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n')
                    ++i;
            } else {
                *out++ = static_cast<char>(c);
            }
            continue;
        }
        const int byte = upperByteFor(c);
        if (byte < 0)
            return {QByteArray(), UnencodableCharacter{codePointAt(text, i), line}};
        *out++ = static_cast<char>(byte);
    }
    bytes.truncate(out - begin);
    return {bytes, std::nullopt};
}

} // namespace quorbind
