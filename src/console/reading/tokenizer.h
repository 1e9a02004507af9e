#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace quorbind {

// How the game's console reads a script file. The game reads bytes: every limit below counts
// the bytes of the file, in the file's encoding.
//
// Splitting the text into commands:
// - a NUL byte ends the file (the game reads it as a C string); nothing after it runs;
// - a command ends at a line feed, or at a ";" while the number of '"' seen so far in the
//   command is even; a lone CR ends nothing and is a blank inside the command;
// - a command longer than 1023 bytes keeps its first 1023 bytes, the byte after them is lost,
//   and the rest is read as a command of its own, its quotes counted afresh.
//
// Splitting a command into arguments:
// - every byte up to the blank, and every byte of 0x80 or more, is skipped where an argument
//   would start (the game compares signed chars); inside a word such bytes are kept, so
//   "say Привет" has one argument and "say hi мир" three;
// - "//" where an argument would start ends the command's arguments;
// - an argument that starts with '"' runs to the next '"' or to the end of the command; there
//   is no escape character;
// - outside quotes each of { } ( ) ' , : is an argument of its own, and ends the word before
//   it: "name O'Neil" is name, O, ', Neil;
// - an argument of 515 bytes or more ends the reading: it and every later argument are gone;
// - after 80 arguments the rest of the command is not read.

// The encoding of the script's bytes: which bytes a character takes in the file.
enum class ConsoleEncoding : quint8 { Windows1251, Utf8 };

// The bytes `text` takes in the file.
qsizetype encodedLength(QStringView text, ConsoleEncoding encoding);

// The script as the console reads it: one character for each byte of a Windows-1251 file
// (CR kept, so that the command lengths count it), or the characters of a UTF-8 file, CR kept.
// Everything from the first NUL byte on is left out, as the game ignores it.
struct ConsoleText {
    QString text;
    ConsoleEncoding encoding = ConsoleEncoding::Windows1251;
    qsizetype bytes = 0;        // the file's size, the ignored part included
    int nulLine = 0;            // the line a NUL byte stands on, from 1; 0 when there is none
    qsizetype ignoredBytes = 0; // the bytes from that NUL on

    static ConsoleText fromBytes(QByteArrayView bytes,
                                 ConsoleEncoding encoding = ConsoleEncoding::Windows1251);
    // A file's bytes in the encoding they hold: UTF-8 when they are valid UTF-8 and hold a
    // byte of 0x80 or more, Windows-1251 otherwise.
    static ConsoleText fromFileBytes(QByteArrayView bytes);
    // Text as the program saves it: Windows-1251 with CR LF line breaks; text that has a
    // character Windows-1251 lacks is taken as UTF-8.
    static ConsoleText fromText(const QString &text);
};

enum class CommandEnd : quint8 { LineBreak, Semicolon, EndOfText, LengthLimit };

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
    QStringView text; // the whole command as the game keeps it, its separator not included
    // LengthLimit: the command was longer than the game keeps; `text` is the part it keeps,
    // the character after it is lost and the rest is the next command.
    End endedBy = End::EndOfText;
    // Where in `text` the quote that was still open when the command ended stands, or -1.
    qsizetype openQuoteAt = -1;
    // The bytes of the command as written, before the game cut it.
    qsizetype writtenBytes = 0;
};

// Steps through script text command by command, empty commands included. Stops at a NUL.
class CommandSplitter {
  public:
    explicit CommandSplitter(QStringView text, int firstLine = 1,
                             ConsoleEncoding encoding = ConsoleEncoding::Windows1251);
    bool next(CommandSpan &span);

  private:
    QStringView m_text;
    qsizetype m_at = 0;
    int m_line;
    ConsoleEncoding m_encoding;
    bool m_done = false;
};

// What reading the arguments of one command found besides the arguments.
struct ArgumentsRead {
    qsizetype commentAt = -1; // where a "//" comment starts in the command, or -1
    // Where the game stopped reading arguments that the command has, or -1: at an argument of
    // 515 bytes or more, or after the 80th argument.
    qsizetype droppedAt = -1;
    bool droppedLongArgument = false; // the stop was at an argument too long
    qsizetype droppedBytes = 0;       // that argument's bytes
};

// Appends the arguments of one command to `tokens`, as the game reads them.
ArgumentsRead readArguments(QStringView command, std::vector<ConsoleToken> &tokens,
                            ConsoleEncoding encoding = ConsoleEncoding::Windows1251);

// A command with its arguments, for callers that want them together.
struct ConsoleCommand : CommandSpan {
    QList<ConsoleToken> tokens;
    qsizetype commentAt = -1; // where a "//" comment starts in `text`, or -1
    qsizetype droppedAt = -1; // where the game stopped reading arguments, or -1

    bool isEmpty() const { return tokens.isEmpty(); }
};

// Every command of the text, empty ones included. The views point into `text`.
QList<ConsoleCommand> splitConsoleText(QStringView text, int firstLine = 1,
                                       ConsoleEncoding encoding = ConsoleEncoding::Windows1251);

// The arguments of one command, with the position of a comment written to `commentAt`.
QList<ConsoleToken> tokenizeCommand(QStringView command, qsizetype *commentAt = nullptr,
                                    ConsoleEncoding encoding = ConsoleEncoding::Windows1251);

} // namespace quorbind
