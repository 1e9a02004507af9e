#include "console/reading/linebyline.h"

#include "console/reading/consolelimits.h"

namespace quorbind {
namespace {

// COM_TOKEN_LEN less the terminating NUL (rehlds/engine/common.h).
constexpr qsizetype MaxLineBytes = 1023;

// Whether a character goes on a line: at least a blank on a signed char. Every character of
// 0x80 or more is made of such bytes in both encodings.
bool staysOnLine(QChar c) {
    return c.unicode() >= u' ' && c.unicode() < 0x80;
}

// Whether the skip after a line passes over a character: below the blank on a signed char,
// but not a TAB.
bool skippedAfterLine(QChar c) {
    return (c.unicode() < u' ' || c.unicode() >= 0x80) && c != u'\t';
}

} // namespace

FileLoading fileLoading(qsizetype bytes) {
    // Cmd_Exec_f inserts the file whole when cursize + size + 2 < maxsize.
    return bytes + 2 < console::CommandBufferSize ? FileLoading::Whole : FileLoading::LineByLine;
}

std::vector<ReadLine> readLineByLine(QStringView text, ConsoleEncoding encoding) {
    std::vector<ReadLine> lines;
    const qsizetype size = text.size();
    qsizetype at = 0;
    int line = 1;
    while (at < size) {
        const qsizetype begin = at;
        const int beginLine = line;
        // The first character is taken whatever it is.
        qsizetype bytes = encodedLength(text.sliced(at, 1), encoding);
        if (text[at] == u'\n')
            ++line;
        ++at;
        while (at < size && staysOnLine(text[at]) && bytes < MaxLineBytes) {
            ++bytes;
            ++at;
        }
        lines.push_back(ReadLine{text.sliced(begin, at - begin), beginLine});
        while (at < size && skippedAfterLine(text[at])) {
            if (text[at] == u'\n')
                ++line;
            ++at;
        }
    }
    return lines;
}

} // namespace quorbind
