#include "ui/widgets/textareas.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quorbind {

void appendLines(QPlainTextEdit *area, const QStringList &lines) {
    if (lines.isEmpty())
        return;
    QTextDocument *document = area->document();
    QString text;
    const QChar last = document->characterAt(document->characterCount() - 2);
    if (document->characterCount() > 1 && last != QChar::ParagraphSeparator)
        text += u'\n';
    text += lines.join(u'\n');
    text += u'\n';
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

QString exactText(const QPlainTextEdit *area) {
    const QTextDocument *document = area->document();
    QString joined;
    joined.reserve(document->characterCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            joined += u'\n';
        joined += block.text();
    }
    return joined;
}

} // namespace quorbind
