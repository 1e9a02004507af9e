#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
};

QList<Message> messagesOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages << Message{context, {}, {}};
        else if (xml.name() == u"source")
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation")
            messages.last().translation = xml.readElementText();
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QSet<QString> placeholders(const QString &text) {
    static const QRegularExpression placeholder(u"%[1-9]"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

} // namespace

// What a translator could break that lrelease lets through.
class TestTranslations : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void eachTranslationTakesItsSourcesValues_data() {
        QTest::addColumn<QString>("file");
        const QDir folder(QStringLiteral(QUORBIND_SOURCE_DIR "/translations"));
        const QStringList files = folder.entryList({u"quorbind_*.ts"_s}, QDir::Files);
        QVERIFY(files.size() >= 2);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void eachTranslationTakesItsSourcesValues() {
        QFETCH(QString, file);
        int translated = 0;
        for (const Message &message : messagesOf(file)) {
            if (message.translation.isEmpty())
                continue;
            ++translated;
            const QString where = message.context + u": "_s + message.source;
            // Every value the sentence is filled with, each once.
            QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                     qPrintable(where + u" -> "_s + message.translation));
        }
        QVERIFY(translated > 0);
    }
};

QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
