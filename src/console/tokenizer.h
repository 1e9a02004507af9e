#pragma once

#include <QList>
#include <QStringView>

#include <vector>

namespace quorbind {

// How the game's console splits script text:
// - a command ends at a line break, or at a ";" outside quotes;
// - every '"' opens or closes quotes for that rule, wherever it stands;
// - an argument that starts with '"' runs to the next '"' or to the end of the command; there
//   is no escape character;
// - "//" starts a comment only where an argument would start, and the comment ends with the
//   command: a ";" inside it still ends the command;
// - white space is every character up to the blank.

enum class CommandEnd : quint8 { LineBreak, Semicolon, EndOfText };

// One argument: its text without the quotes around it.
struct ConsoleToken {
    QStringView text;
    bool quoted = false;
    bool closed = true; // false: a quoted argument that ran to the end of its command

    // The stretch of the command the argument was read from, quotes included.
    QStringView raw() const {
        if (!quoted)
            return text;
        return QStringView(text.data() - 1, text.size() + (closed ? 2 : 1));
    }
};

// Where one command stands, before its arguments are read.
struct CommandSpan {
    using End = CommandEnd;

    int line = 1;     // the text line the command stands on, from 1
    QStringView text; // the whole command, its separator not included
    End endedBy = End::EndOfText;
    // Where in `text` the quote that was still open when the command ended stands, or -1.
    qsizetype openQuoteAt = -1;
};

// Steps through script text command by command, empty commands included.
class CommandSplitter {
  public:
    explicit CommandSplitter(QStringView text, int firstLine = 1)
        : m_text(text), m_line(firstLine) {}
    bool next(CommandSpan &span);

  private:
    QStringView m_text;
    qsizetype m_at = 0;
    int m_line;
    bool m_done = false;
};

// Appends the arguments of one command to `tokens` and returns where a comment starts in
// `command`, or -1.
qsizetype readArguments(QStringView command, std::vector<ConsoleToken> &tokens);

// A command with its arguments, for callers that want them together.
struct ConsoleCommand : CommandSpan {
    QList<ConsoleToken> tokens;
    qsizetype commentAt = -1; // where a "//" comment starts in `text`, or -1

    bool isEmpty() const { return tokens.isEmpty(); }
};

// Every command of the text, empty ones included. The views point into `text`.
QList<ConsoleCommand> splitConsoleText(QStringView text, int firstLine = 1);

// The arguments of one command, with the position of a comment written to `commentAt`.
QList<ConsoleToken> tokenizeCommand(QStringView command, qsizetype *commentAt = nullptr);

} // namespace quorbind
