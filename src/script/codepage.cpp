#include "script/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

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

// Bytes to characters, all 256 of them: one load per byte and no branch on the byte's half.
constexpr std::array<char16_t, 256> makeDecodeTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < 0x80; ++b)
        table[b] = static_cast<char16_t>(b);
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        table[0x80 + i] = UpperHalf[i];
    return table;
}

constexpr std::array<char16_t, 256> DecodeTable = makeDecodeTable();

// Characters to bytes in two steps: the character's high byte picks one of a few 256-entry
// pages, its low byte the entry. Byte 0 marks a character without a byte (NUL aside). Every
// page the table does not use leads to the empty last page.
struct EncodeTable {
    static constexpr std::size_t PageCount = 5; // U+00xx, U+04xx, U+20xx, U+21xx, empty
    std::array<unsigned char, 256> pageOf{};
    std::array<std::array<unsigned char, 256>, PageCount> bytes{};
};

constexpr EncodeTable makeEncodeTable() {
    EncodeTable table;
    constexpr unsigned char Empty = EncodeTable::PageCount - 1;
    table.pageOf.fill(Empty);
    unsigned char pages = 0;
    const auto add = [&](char16_t c, unsigned char byte) {
        const std::size_t high = c >> 8;
        if (table.pageOf[high] == Empty) {
            if (pages == Empty)
                throw std::logic_error("EncodeTable needs more pages"); // stops the compiler
            table.pageOf[high] = pages++;
        }
        table.bytes[table.pageOf[high]][c & 0xFF] = byte;
    };
    for (std::size_t b = 0; b < 0x80; ++b)
        add(static_cast<char16_t>(b), static_cast<unsigned char>(b));
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        add(UpperHalf[i], static_cast<unsigned char>(0x80 + i));
    return table;
}

constexpr EncodeTable Encode = makeEncodeTable();

unsigned char byteFor(char16_t c) {
    return Encode.bytes[Encode.pageOf[c >> 8]][c & 0xFF];
}

// Plain ASCII moves in blocks of eight, tested eight at a time with word arithmetic and copied
// by loops that the compiler turns into a few vector instructions; the table is only consulted
// for blocks with other characters in them. Lines are short, so line breaks inside a block
// are dealt with inside the block.
constexpr qsizetype Block = 8;

// For eight bytes, each below 0x80: bit 7 of each byte that is zero.
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
    return ~(word + 0x7F7F7F7F7F7F7F7Fu) & 0x8080808080808080u;
}

// Whether eight bytes are all ASCII without a CR: each then stands for itself.
bool isAsciiWithoutCr(const char *in) {
    std::uint64_t word;
    std::memcpy(&word, in, sizeof word);
    return (word & 0x8080808080808080u) == 0 && zeroBytes(word ^ 0x0D0D0D0D0D0D0D0Du) == 0;
}

void widenBlock(const char *in, QChar *out) {
    std::array<unsigned char, Block> bytes;
    std::array<char16_t, Block> wide;
    std::memcpy(bytes.data(), in, Block);
    for (qsizetype k = 0; k < Block; ++k)
        wide[k] = bytes[k];
    std::memcpy(static_cast<void *>(out), wide.data(), sizeof wide);
}

enum class AsciiBlock { Plain, WithLineFeeds, Other };

// Eight characters: all ASCII from U+000E on (each its own byte), the same with LF among them,
// or anything else (CR, NUL and the other controls, characters above ASCII).
AsciiBlock classifyBlock(const QChar *in) {
    std::array<std::uint64_t, Block / 4> words; // four characters a word
    std::memcpy(words.data(), static_cast<const void *>(in), sizeof words);
    constexpr std::uint64_t Bit7 = 0x0080008000800080u;
    std::uint64_t other = 0;
    std::uint64_t lineFeeds = 0;
    for (const std::uint64_t word : words) {
        // Below 0x80, adding 0x72 sets bit 7 exactly from 0x0E on, adding 0x7F exactly from 1
        // on, and neither carries into the next character. Each word's characters are
        // matched with its own line feeds.
        const std::uint64_t low = ~(word + 0x0072007200720072u) & Bit7;
        const std::uint64_t wordLineFeeds =
            ~((word ^ 0x000A000A000A000Au) + 0x007F007F007F007Fu) & Bit7;
        other |= (word & 0xFF80FF80FF80FF80u) | (low & ~wordLineFeeds);
        lineFeeds |= wordLineFeeds;
    }
    if (other != 0)
        return AsciiBlock::Other;
    return lineFeeds == 0 ? AsciiBlock::Plain : AsciiBlock::WithLineFeeds;
}

void narrowBlock(const QChar *in, char *out) {
    std::array<char16_t, Block> wide;
    std::array<char, Block> bytes;
    std::memcpy(wide.data(), static_cast<const void *>(in), sizeof wide);
    for (qsizetype k = 0; k < Block; ++k)
        bytes[k] = static_cast<char>(wide[k]);
    std::memcpy(out, bytes.data(), Block);
}

char32_t codePointAt(const QString &text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

} // namespace

QString decodeScript(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    const char *in = bytes.constData();
    const char *const end = in + bytes.size();
    while (in != end) {
        if (end - in >= Block && isAsciiWithoutCr(in)) {
            widenBlock(in, out);
            in += Block;
            out += Block;
            continue;
        }
        // The rest of the block byte by byte; a CR LF may end one byte past it.
        const char *const stop = end - in >= Block ? in + Block : end;
        while (in < stop) {
            const auto byte = static_cast<unsigned char>(*in++);
            if (byte != '\r') {
                *out++ = QChar(DecodeTable[byte]);
                continue;
            }
            *out++ = u'\n';
            if (in != end && *in == '\n')
                ++in;
        }
    }
    text.truncate(out - begin);
    return text;
}

Result<QByteArray, UnencodableCharacter> encodeScript(const QString &text) {
    const qsizetype size = text.size();
    // Every character gives one byte, a line break two. The room left always holds one byte
    // for each character still to come, so only line breaks need to check it.
    QByteArray bytes(size + size / 16 + 2, Qt::Uninitialized);
    char *out = bytes.data();
    char *end = out + bytes.size();
    // Makes room for the rest of the text after `extra` more bytes.
    const auto makeRoom = [&](qsizetype left, qsizetype extra) {
        if (end - out >= left + extra)
            return;
        const qsizetype written = out - bytes.data();
        bytes.resize(std::max(2 * bytes.size(), written + left + extra));
        out = bytes.data() + written;
        end = bytes.data() + bytes.size();
    };
    const QChar *const in = text.constData();
    qsizetype line = 1;
    qsizetype i = 0;
    while (i < size) {
        if (size - i >= Block) {
            const AsciiBlock block = classifyBlock(in + i);
            if (block == AsciiBlock::Plain) {
                narrowBlock(in + i, out);
                out += Block;
                i += Block;
                continue;
            }
            if (block == AsciiBlock::WithLineFeeds) {
                makeRoom(size - i, Block);
                for (qsizetype k = 0; k < Block; ++k) {
                    const char byte = static_cast<char>(in[i + k].unicode());
                    if (byte == '\n') {
                        *out++ = '\r';
                        ++line;
                    }
                    *out++ = byte;
                }
                i += Block;
                continue;
            }
        }
        // The rest of the block character by character; a CR LF may end one past it.
        const qsizetype stop = std::min(size, i + Block);
        for (; i < stop; ++i) {
            const char16_t c = in[i].unicode();
            const unsigned char byte = byteFor(c);
            *out++ = static_cast<char>(byte);
            // One test per character in the common case: CR, LF and the refusal mark all sort
            // below the first printable character.
            if (byte > '\r')
                continue;
            if (byte == '\r' || byte == '\n') {
                makeRoom(size - i, 0); // this character's second byte and the rest
                out[-1] = '\r';
                *out++ = '\n';
                ++line;
                if (byte == '\r' && i + 1 < size && in[i + 1] == u'\n')
                    ++i;
            } else if (byte == 0 && c != 0) {
                return Failure(UnencodableCharacter{codePointAt(text, i), line});
            }
        }
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

} // namespace quorbind
