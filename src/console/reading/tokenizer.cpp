#include "console/reading/tokenizer.h"

#include "console/reading/consolelimits.h"
#include "script/codepage.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using console::MaxArgumentLength;
using console::MaxArguments;
using console::MaxCommandLength;

// The bytes one UTF-16 unit takes in UTF-8: a surrogate pair makes four.
qsizetype utf8Bytes(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800 || QChar::isSurrogate(u))
        return 2;
    return 3;
}

// Where an argument would start the game skips every byte up to the blank and every byte of
// 0x80 or more: it compares them as signed chars. Every character of 0x80 or more is made of
// such bytes in both encodings.
bool skippedBeforeArgument(QChar c) {
    return c.unicode() <= u' ' || c.unicode() >= 0x80;
}

// Characters that are an argument of their own outside quotes.
bool isSingleCharacterToken(QChar c) {
    switch (c.unicode()) {
    case u'{':
    case u'}':
    case u'(':
    case u')':
    case u'\'':
    case u',':
    case u':':
        return true;
    default:
        return false;
    }
}

// The characters that end a command or open or close quotes.
bool endsOrQuotes(QChar c) {
    return c == u'\n' || c == u';' || c == u'"';
}

bool commentStartsAt(QStringView text, qsizetype at) {
    return at + 1 < text.size() && text[at] == u'/' && text[at + 1] == u'/';
}

// Windows-1251 bytes one by one, CR and LF kept as they are.
std::array<char16_t, 256> windows1251Table() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const QString one = decodeScript(QByteArray(1, char(b)));
        table[size_t(b)] =
            b == '\r' || b == '\n' || one.size() != 1 ? char16_t(b) : one[0].unicode();
    }
    return table;
}

} // namespace

qsizetype encodedLength(QStringView text, ConsoleEncoding encoding) {
    if (encoding == ConsoleEncoding::Windows1251)
        return text.size();
    qsizetype bytes = 0;
    for (QChar c : text)
        bytes += utf8Bytes(c);
    return bytes;
}

ConsoleText ConsoleText::fromBytes(QByteArrayView bytes, ConsoleEncoding encoding) {
    ConsoleText result;
    result.encoding = encoding;
    result.bytes = bytes.size();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        result.ignoredBytes = bytes.size() - nul;
        result.nulLine = int(bytes.first(nul).count('\n')) + 1;
        bytes = bytes.first(nul);
    }
    if (encoding == ConsoleEncoding::Utf8) {
        result.text = QString::fromUtf8(bytes);
        return result;
    }
    static const std::array<char16_t, 256> table = windows1251Table();
    result.text.resize(bytes.size());
    QChar *out = result.text.data();
    for (qsizetype at = 0; at < bytes.size(); ++at)
        out[at] = QChar(table[quint8(bytes[at])]);
    return result;
}

ConsoleText ConsoleText::fromFileBytes(QByteArrayView bytes) {
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return quint8(b) < 0x80; });
    if (ascii)
        return fromBytes(bytes, ConsoleEncoding::Windows1251);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return fromBytes(bytes,
                     decoder.hasError() ? ConsoleEncoding::Windows1251 : ConsoleEncoding::Utf8);
}

ConsoleText ConsoleText::fromText(const QString &text) {
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    if (encoded.ok())
        return fromBytes(encoded.value(), ConsoleEncoding::Windows1251);
    QString withCrLf = text;
    withCrLf.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    return fromBytes(withCrLf.toUtf8(), ConsoleEncoding::Utf8);
}

CommandSplitter::CommandSplitter(QStringView text, int firstLine, ConsoleEncoding encoding)
    : m_text(text), m_line(firstLine), m_encoding(encoding) {
    // The game reads a file as a C string.
    const qsizetype nul = m_text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        m_text = m_text.first(nul);
}

bool CommandSplitter::next(CommandSpan &span) {
    if (m_done)
        return false;
    span = CommandSpan{};
    span.line = m_line;
    const qsizetype begin = m_at;
    const qsizetype size = m_text.size();
    bool inQuotes = false;
    qsizetype at = begin;
    qsizetype bytes = 0;
    // The end of the part the game keeps: the last character whose bytes all fit.
    qsizetype keptEnd = -1;
    bool keptInQuotes = false;
    qsizetype keptOpenQuote = -1;
    // In Windows-1251 every character is one byte: the count is the distance walked, and the
    // character that no longer fits stands at a known place.
    const bool oneByte = m_encoding == ConsoleEncoding::Windows1251;
    const qsizetype oneByteLimit = begin + MaxCommandLength;
    for (; at < size; ++at) {
        if (oneByte) {
            // Past the characters that change nothing here, up to the limit, which is looked
            // at even when a quote or a ";" inside quotes stands just before it.
            const qsizetype stop = at <= oneByteLimit ? qMin(size, oneByteLimit) : size;
            while (at < stop && !endsOrQuotes(m_text[at]))
                ++at;
            if (at == size)
                break;
        }
        const QChar c = m_text[at];
        if (c == u'\n') {
            span.endedBy = CommandEnd::LineBreak;
            break;
        }
        if (c == u';' && !inQuotes) {
            span.endedBy = CommandEnd::Semicolon;
            break;
        }
        if (!oneByte)
            bytes += utf8Bytes(c);
        if (oneByte ? at == oneByteLimit : keptEnd < 0 && bytes > MaxCommandLength) {
            keptEnd = at;
            keptInQuotes = inQuotes;
            keptOpenQuote = span.openQuoteAt;
        }
        if (c == u'"') {
            inQuotes = !inQuotes;
            if (inQuotes)
                span.openQuoteAt = at - begin;
        }
    }
    if (oneByte)
        bytes = at - begin;
    span.writtenBytes = bytes;
    if (keptEnd >= 0) {
        // The game keeps MaxCommandLength bytes, loses the next one and reads the rest as a
        // command of its own, from the same line.
        span.text = m_text.sliced(begin, keptEnd - begin);
        span.endedBy = CommandEnd::LengthLimit;
        span.openQuoteAt = keptInQuotes ? keptOpenQuote : -1;
        m_at = keptEnd + 1;
        if (m_at > size)
            m_done = true;
        return true;
    }
    if (!inQuotes)
        span.openQuoteAt = -1;
    span.text = m_text.sliced(begin, at - begin);
    if (at >= size)
        m_done = true;
    else if (span.endedBy == CommandEnd::LineBreak)
        ++m_line;
    m_at = at + 1;
    return true;
}

ArgumentsRead readArguments(QStringView command, std::vector<ConsoleToken> &tokens,
                            ConsoleEncoding encoding) {
    ArgumentsRead result;
    const qsizetype size = command.size();
    qsizetype at = 0;
    qsizetype count = 0;
    for (;;) {
        while (at < size && skippedBeforeArgument(command[at]))
            ++at;
        if (at >= size)
            return result;
        if (commentStartsAt(command, at)) {
            result.commentAt = at;
            return result;
        }
        if (count == MaxArguments) {
            result.droppedAt = at;
            return result;
        }
        ConsoleToken token;
        const qsizetype begin = at;
        const QChar first = command[at];
        if (first == u'"') {
            const qsizetype close = command.indexOf(u'"', at + 1);
            token.quoted = true;
            token.closed = close >= 0;
            const qsizetype end = token.closed ? close : size;
            token.text = command.sliced(begin + 1, end - begin - 1);
            at = token.closed ? close + 1 : size;
        } else if (isSingleCharacterToken(first)) {
            token.text = command.sliced(begin, 1);
            ++at;
        } else {
            // A word runs to a blank or to one of the single-character tokens; bytes of 0x80
            // or more and quotes inside it are part of it.
            ++at;
            while (at < size && (command[at].unicode() > u' ') &&
                   !isSingleCharacterToken(command[at]))
                ++at;
            token.text = command.sliced(begin, at - begin);
        }
        const qsizetype tokenBytes = encodedLength(token.text, encoding);
        if (tokenBytes > MaxArgumentLength) {
            result.droppedAt = begin;
            result.droppedLongArgument = true;
            result.droppedBytes = tokenBytes;
            return result;
        }
        tokens.push_back(token);
        ++count;
    }
}

QList<ConsoleToken> tokenizeCommand(QStringView command, qsizetype *commentAt,
                                    ConsoleEncoding encoding) {
    std::vector<ConsoleToken> tokens;
    const ArgumentsRead read = readArguments(command, tokens, encoding);
    if (commentAt)
        *commentAt = read.commentAt;
    return QList<ConsoleToken>(tokens.begin(), tokens.end());
}

QList<ConsoleCommand> splitConsoleText(QStringView text, int firstLine, ConsoleEncoding encoding) {
    QList<ConsoleCommand> commands;
    CommandSplitter splitter(text, firstLine, encoding);
    ConsoleCommand command;
    while (splitter.next(command)) {
        command.tokens.clear();
        std::vector<ConsoleToken> tokens;
        const ArgumentsRead read = readArguments(command.text, tokens, encoding);
        command.tokens = QList<ConsoleToken>(tokens.begin(), tokens.end());
        command.commentAt = read.commentAt;
        command.droppedAt = read.droppedAt;
        commands.append(command);
    }
    return commands;
}

} // namespace quorbind
