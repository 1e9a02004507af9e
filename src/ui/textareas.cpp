/*
 * Appends lines to a plain text area with a single insertion at the end of its document.
 */
#include "ui/textareas.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace quorbind {

void appendLines(QPlainTextEdit *area, const QStringList &lines) {
    if (lines.isEmpty())
        return;
    QTextDocument *document = area->document();
    QString text;
    // characterCount includes the closing separator, so count - 2 is the last real character: for
    // "abc" the count is 4, giving 'c', so a break goes in first.
    const QChar last = document->characterAt(document->characterCount() - 2);
    if (document->characterCount() > 1 && last != QChar::ParagraphSeparator)
        text += u'\n';
    text += lines.join(u'\n');
    text += u'\n';
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

} // namespace quorbind
