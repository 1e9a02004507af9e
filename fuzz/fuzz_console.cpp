// Any text through the console tokenizer and the script checker: no crash; the commands cover
// the text exactly, each on the line it stands on, with every argument inside its command;
// every finding names a line the text has; checking leaves the text as it was.
#include "console/checking/scriptcheck.h"
#include "console/reading/tokenizer.h"
#include "script/codepage.h"
#include "wording/findingwording.h"

#include <cstdlib>

using namespace quorbind;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool within(QStringView inner, QStringView outer) {
    return inner.data() >= outer.data() &&
           inner.data() + inner.size() <= outer.data() + outer.size();
}

void checkTokenizer(const QString &whole) {
    // The game reads no further than a NUL.
    const qsizetype nul = whole.indexOf(QChar(u'\0'));
    const QStringView text = nul >= 0 ? QStringView(whole).first(nul) : QStringView(whole);
    const QList<ConsoleCommand> commands = splitConsoleText(text);
    check(!commands.isEmpty());
    const QChar *at = text.data();
    int line = 1;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const ConsoleCommand &command = commands.at(i);
        check(command.text.data() == at || command.text.isEmpty());
        check(command.line == line);
        at += command.text.size();
        const bool last = i + 1 == commands.size();
        switch (command.endedBy) {
        case CommandEnd::EndOfText:
            check(last && at == text.data() + text.size());
            break;
        case CommandEnd::LineBreak:
            check(!last && *at == u'\n');
            ++line;
            ++at;
            break;
        case CommandEnd::Semicolon:
            check(!last && *at == u';');
            ++at;
            break;
        case CommandEnd::LengthLimit:
            // The character after the part the game keeps is lost.
            check(!last && command.text.size() <= 1023);
            ++at;
            break;
        }
        check(command.openQuoteAt < command.text.size());
        check(command.commentAt < command.text.size());
        for (const ConsoleToken &token : command.tokens) {
            check(!token.text.isEmpty() || token.quoted);
            check(within(token.raw(), command.text));
            if (command.commentAt >= 0)
                check(token.raw().data() < command.text.data() + command.commentAt);
        }
        qsizetype comment = -2;
        check(tokenizeCommand(command.text, &comment).size() == command.tokens.size());
        check(comment == command.commentAt);
    }
    check(at == text.data() + text.size());
    check(line == text.count(u'\n') + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks how the rest becomes text: as a script file is read (one byte a
    // character, Windows-1251, CR LF), or as UTF-16 from anywhere else.
    const QByteArray rest(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1)); // aligned for UTF-16
    const QString text =
        data[0] & 1 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(rest.constData()),
                                         rest.size() / 2)
                    : decodeScript(rest);
    const QString copy(text.constData(), text.size()); // a deep copy, shares nothing

    checkTokenizer(text);

    // A lone CR is saved as a line break of its own.
    const qsizetype lines = text.count(u'\n') + text.count(u'\r') + 1;
    for (const Finding &finding : checkScript(text)) {
        check(finding.line >= 1 && finding.line <= lines);
        check(!findingSentence(finding).isEmpty());
    }
    check(text == copy);
    return 0;
}
