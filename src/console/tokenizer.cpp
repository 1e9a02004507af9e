/*
 * Splits console text in two stages, following the rules in the header. CommandSplitter cuts the
 * text into commands and counts lines. readArguments cuts one command into arguments and finds
 * where a comment starts. splitConsoleText chains the two: next fills each ConsoleCommand's span
 * fields, then tokenizeCommand fills its tokens and commentAt. Every result is a view into the
 * caller's text, so that text must outlive the results.
 */
#include "console/tokenizer.h"

namespace quorbind {
namespace {

// Any code up to and including the blank counts, so tabs, carriage returns and other control
// characters also separate arguments.
bool isWhite(QChar c) {
    return c.unicode() <= u' ';
}

bool commentStartsAt(QStringView text, qsizetype at) {
    return at + 1 < text.size() && text[at] == u'/' && text[at + 1] == u'/';
}

} // namespace

bool CommandSplitter::next(CommandSpan &span) {
    if (m_done)
        return false;
    // Only the CommandSpan part of the caller's object is reset here; splitConsoleText overwrites
    // tokens and commentAt itself.
    span = CommandSpan{};
    span.line = m_line;
    const qsizetype begin = m_at;
    const qsizetype size = m_text.size();
    bool inQuotes = false;
    qsizetype at = begin;
    for (; at < size; ++at) {
        const QChar c = m_text[at];
        if (c == u'"') {
            inQuotes = !inQuotes;
            if (inQuotes)
                span.openQuoteAt = at - begin;
        } else if (c == u'\n') {
            span.endedBy = CommandEnd::LineBreak;
            break;
        } else if (c == u';' && !inQuotes) {
            span.endedBy = CommandEnd::Semicolon;
            break;
        }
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

qsizetype readArguments(QStringView command, std::vector<ConsoleToken> &tokens) {
    const qsizetype size = command.size();
    qsizetype at = 0;
    for (;;) {
        while (at < size && isWhite(command[at]))
            ++at;
        if (at >= size)
            return -1;
        if (commentStartsAt(command, at))
            return at;
        ConsoleToken token;
        const qsizetype begin = at;
        if (command[at] == u'"') {
            const qsizetype close = command.indexOf(u'"', at + 1);
            token.quoted = true;
            token.closed = close >= 0;
            const qsizetype end = token.closed ? close : size;
            token.text = command.sliced(begin + 1, end - begin - 1);
            // An unclosed quote makes the argument take the rest of the command, so the next pass
            // returns -1.
            at = token.closed ? close + 1 : size;
        } else {
            while (at < size && !isWhite(command[at]))
                ++at;
            token.text = command.sliced(begin, at - begin);
        }
        tokens.push_back(token);
    }
}

QList<ConsoleToken> tokenizeCommand(QStringView command, qsizetype *commentAt) {
    std::vector<ConsoleToken> tokens;
    const qsizetype comment = readArguments(command, tokens);
    if (commentAt)
        *commentAt = comment;
    return QList<ConsoleToken>(tokens.begin(), tokens.end());
}

QList<ConsoleCommand> splitConsoleText(QStringView text, int firstLine) {
    QList<ConsoleCommand> commands;
    CommandSplitter splitter(text, firstLine);
    ConsoleCommand command;
    while (splitter.next(command)) {
        command.tokens = tokenizeCommand(command.text, &command.commentAt);
        commands.append(command);
    }
    return commands;
}

} // namespace quorbind
