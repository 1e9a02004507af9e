#include "tools/translit.h"

#include <array>

namespace quorbind {

namespace {

// clang-format off
// Capital letters А..Я (U+0410..U+042F), in code order.
constexpr std::array<const char16_t *, 32> Capitals = {
    u"A",   u"6",    u"B",  u"r",   u"g",   u"E",  u">I<", u"3",  // А Б В Г Д Е Ж З
    u"u",   u"u`",   u"K",  u"/I",  u"M",   u"H",  u"O",   u"n",  // И Й К Л М Н О П
    u"P",   u"C",    u"T",  u"y",   u"oIo", u"X",  u"u,",  u"4",  // Р С Т У Ф Х Ц Ч
    u"LLI", u"LLI,", u"`b", u"bI",  u"b",   u"-)", u"I-O", u"9I", // Ш Щ Ъ Ы Ь Э Ю Я
};

// Small letters а..я (U+0430..U+044F), in code order.
constexpr std::array<const char16_t *, 32> Smalls = {
    u"a",   u"6",    u"B",  u"r",   u"g",   u"e",  u">I<", u"3",  // а б в г д е ж з
    u"u",   u"u`",   u"k",  u"/I",  u"M",   u"H",  u"o",   u"n",  // и й к л м н о п
    u"p",   u"c",    u"T",  u"y",   u"oIo", u"x",  u"u,",  u"4",  // р с т у ф х ц ч
    u"LLI", u"LLI,", u"`b", u"bI",  u"b",   u"-)", u"I-O", u"9I", // ш щ ъ ы ь э ю я
};
// clang-format on

constexpr char16_t CapitalA = 0x0410;
constexpr char16_t SmallA = 0x0430;
constexpr char16_t CapitalYo = 0x0401;
constexpr char16_t SmallYo = 0x0451;

} // namespace

QString transliterated(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code >= CapitalA && code < SmallA)
            result += QString::fromUtf16(Capitals[code - CapitalA]);
        else if (code >= SmallA && code < SmallA + 32)
            result += QString::fromUtf16(Smalls[code - SmallA]);
        else if (code == CapitalYo)
            result += u'E';
        else if (code == SmallYo)
            result += u'e';
        else
            result += ch;
    }
    return result;
}

void Translit(QString &text) {
    text = transliterated(text);
}

} // namespace quorbind
