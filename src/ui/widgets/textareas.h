#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace quorbind {

// Appends lines after the last line of a text area, each followed by a line break; when the
// last line has no break yet, one is added first. One edit, so one change event and one undo
// step, however many lines.
void appendLines(QPlainTextEdit *area, const QStringList &lines);

// The text exactly as the area holds it, lines joined by "\n". toPlainText() would turn the
// no-break space into a blank, and toRawText() separates lines by U+2029, which no script
// file can hold.
QString exactText(const QPlainTextEdit *area);

} // namespace quorbind
