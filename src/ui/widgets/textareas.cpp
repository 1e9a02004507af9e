#include "ui/widgets/textareas.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quorbind {
namespace {

// What the document shows in place of a character it would take as a line break, and the
// character format property that remembers which character that was.
constexpr char16_t StandIn = 0xFFFD;
constexpr int StandsForProperty = QTextFormat::UserProperty + 1;

// QTextCursor::insertText breaks the line at these as at "\n" (and at "\r", which a script
// text never holds: every line break is "\n" by then).
bool breaksTheLine(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

bool holdsHiddenBreaks(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), breaksTheLine);
}

// Inserts text at the cursor, each hidden break as a stand-in that remembers it.
void insertWithStandIns(QTextCursor &cursor, const QString &text) {
    const int start = cursor.position();
    if (!holdsHiddenBreaks(text)) {
        cursor.insertText(text);
        return;
    }
    QString shown = text;
    std::replace_if(shown.begin(), shown.end(), breaksTheLine, QChar(StandIn));
    cursor.insertText(shown);
    const QTextCursor end = cursor;
    QTextCursor mark(cursor.document());
    // Every line break of the text is one character of the document, so places match.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!breaksTheLine(text.at(at)))
            continue;
        QTextCharFormat format;
        format.setProperty(StandsForProperty, int(text.at(at).unicode()));
        mark.setPosition(start + int(at));
        mark.setPosition(start + int(at) + 1, QTextCursor::KeepAnchor);
        mark.mergeCharFormat(format);
    }
    cursor = end;
}

// A block's text with its stand-ins given back.
QString blockText(const QTextBlock &block) {
    QString text = block.text();
    if (!text.contains(QChar(StandIn)))
        return text;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment part = fragment.fragment();
        const QVariant standsFor = part.charFormat().property(StandsForProperty);
        if (!standsFor.isValid())
            continue;
        const int from = part.position() - block.position();
        for (int at = from; at < from + part.length(); ++at) {
            if (text.at(at) == QChar(StandIn))
                text[at] = QChar(char16_t(standsFor.toInt()));
        }
    }
    return text;
}

} // namespace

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
    cursor.beginEditBlock();
    insertWithStandIns(cursor, text);
    cursor.endEditBlock();
}

void setExactText(QTextDocument *document, const QString &text) {
    if (!holdsHiddenBreaks(text)) {
        document->setPlainText(text);
        return;
    }
    // The stand-ins' marks go in with the text: no undo step may take them off again.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    insertWithStandIns(cursor, text);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
}

QString exactText(const QTextDocument *document) {
    QString joined;
    joined.reserve(document->characterCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            joined += u'\n';
        joined += blockText(block);
    }
    return joined;
}

QString exactText(const QPlainTextEdit *area) {
    return exactText(area->document());
}

} // namespace quorbind
