#pragma once

#include <QStringList>

class QPlainTextEdit;
class QTextDocument;

namespace quorbind {

// Appends lines after the last line of a text area, each followed by a line break; when the
// last line has no break yet, one is added first. One edit, so one change event and one undo
// step, however many lines.
void appendLines(QPlainTextEdit *area, const QStringList &lines);

// Replaces the whole text of a document, lines separated by "\n", as one change with nothing
// to undo. The document takes U+2029, U+FDD0 and U+FDD1 as line breaks wherever they stand:
// such a character inside a line is shown as U+FFFD, which remembers it, so that exactText()
// gives it back and the line stays one line.
void setExactText(QTextDocument *document, const QString &text);

// The text exactly as the area holds it, lines joined by "\n", each stand-in given back as
// the character it stands for. toPlainText() would turn the no-break space into a blank, and
// toRawText() separates lines by U+2029, which no script file can hold.
QString exactText(const QPlainTextEdit *area);
QString exactText(const QTextDocument *document);

} // namespace quorbind
