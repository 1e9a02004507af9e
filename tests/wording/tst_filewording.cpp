#include "script/fileproblem.h"
#include "support/translation.h"
#include "wording/filewording.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

Q_DECLARE_METATYPE(FileProblem)

namespace {

FileProblem problem(FileProblem::Kind kind) {
    FileProblem found;
    found.kind = kind;
    // A "%" in the path must not be taken for a place to fill.
    found.path = u"/games/cstrike/100%1 config.cfg"_s;
    return found;
}

} // namespace

// Every problem with a file is worded in both languages from the same values.
class FileWordingTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void bothLanguagesSayTheValues_data() {
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<QStringList>("values"); // what each sentence must show
        QTest::addColumn<bool>("saving");
        using Kind = FileProblem::Kind;

        FileProblem cannotOpen = problem(Kind::CannotOpen);
        cannotOpen.systemReason = u"Permission denied."_s;
        QTest::newRow("cannot open")
            << cannotOpen << QStringList{u": Permission denied. "_s} << false;
        // The program's own "Unknown error" stands in, in the window's language, as the reason.
        QTest::newRow("no reason from the system")
            << problem(Kind::CannotOpen) << QStringList() << false;
        QTest::newRow("folder") << problem(Kind::IsFolder) << QStringList() << false;
        QTest::newRow("device") << problem(Kind::IsDevice) << QStringList() << false;
        QTest::newRow("broken link") << problem(Kind::IsBrokenLink) << QStringList() << false;
        FileProblem tooBig = problem(Kind::TooBig);
        tooBig.amount = 3000000;
        tooBig.limit = 2097152;
        QTest::newRow("too big") << tooBig << QStringList{u"3000000"_s, u"2097152"_s} << false;
        FileProblem grew = tooBig;
        grew.atLeast = true;
        QTest::newRow("grew while read") << grew << QStringList{u"3000000+"_s} << false;
        FileProblem lines = problem(Kind::TooManyLines);
        lines.amount = 140000;
        lines.limit = 131072;
        QTest::newRow("too many lines") << lines << QStringList{u"140000"_s, u"131072"_s} << false;
        FileProblem longLine = problem(Kind::LineTooLong);
        longLine.line = 12;
        longLine.amount = 70000;
        longLine.limit = 65536;
        QTest::newRow("line too long")
            << longLine << QStringList{u" 12 "_s, u"70000"_s, u"65536"_s} << false;
        FileProblem cannotSave = problem(Kind::CannotSave);
        cannotSave.systemReason = u"No space left on device"_s;
        QTest::newRow("cannot save")
            << cannotSave << QStringList{u"No space left on device"_s} << true;
        QTest::newRow("folder in the way")
            << problem(Kind::SaveOverFolder) << QStringList() << true;
        FileProblem unencodable = problem(Kind::Unencodable);
        unencodable.character = {U'中', 7};
        QTest::newRow("character the file cannot hold")
            << unencodable << QStringList{u" 7 "_s, u"U+4E2D '中'"_s} << true;
        FileProblem folder = problem(Kind::FolderNotWritable);
        folder.systemReason = u"Permission denied"_s;
        QTest::newRow("folder not writable")
            << folder << QStringList{u"/games/cstrike"_s, u"(Permission denied)"_s} << true;
        QTest::newRow("folder missing")
            << problem(Kind::FolderMissing) << QStringList{u"/games/cstrike"_s} << true;
        QTest::newRow("changed while saving")
            << problem(Kind::ChangedWhileSaving) << QStringList() << true;
    }
    void bothLanguagesSayTheValues() {
        QFETCH(FileProblem, problem);
        QFETCH(QStringList, values);
        QFETCH(bool, saving);
        const QString english = fileProblemText(problem);
        const QString englishKept = keptAfterFailedSave();
        const QString englishReason = fileProblemReason(problem);
        QString russian;
        QString russianKept;
        QString russianReason;
        {
            const testing::InstalledTranslation translation(u"ru"_s);
            russian = fileProblemText(problem);
            russianKept = keptAfterFailedSave();
            russianReason = fileProblemReason(problem);
        }
        QVERIFY2(english != russian, qPrintable(english));
        for (const bool inRussian : {false, true}) {
            const QString sentence = inRussian ? russian : english;
            // Every sentence names the file, and says the reason the command line gives.
            QVERIFY2(sentence.contains(QDir::toNativeSeparators(problem.path)),
                     qPrintable(sentence));
            const QString reason = inRussian ? russianReason : englishReason;
            QVERIFY2(sentence.contains(QDir::toNativeSeparators(problem.path) + u": "_s + reason),
                     qPrintable(sentence + u" lacks "_s + reason));
            for (const QString &value : values)
                QVERIFY2(sentence.contains(value), qPrintable(sentence + u" lacks "_s + value));
            QVERIFY2(!sentence.contains(u"%2"_s), qPrintable(sentence));
        }
        // A failed save ends saying that nothing was lost, in its own language.
        QCOMPARE(english.endsWith(englishKept), saving);
        QCOMPARE(russian.endsWith(russianKept), saving);
        // Where no file stood, none was kept: nothing was written.
        FileProblem noFile = problem;
        noFile.fileKept = false;
        QCOMPARE(fileProblemText(noFile).endsWith(fileSentence(FileSentence::NothingWritten)),
                 saving);
        const testing::InstalledTranslation translation(u"ru"_s);
        QCOMPARE(fileProblemText(noFile).endsWith(fileSentence(FileSentence::NothingWritten)),
                 saving);
    }

    // Where the system gives no reason, the program's own stands in, in the window's language.
    void missingSystemReasonIsWorded() {
        const FileProblem noReason = problem(FileProblem::Kind::CannotOpen);
        QCOMPARE(fileProblemReason(noReason), u"Unknown error"_s);
        const testing::InstalledTranslation translation(u"ru"_s);
        QCOMPARE(fileProblemReason(noReason), u"Неизвестная ошибка"_s);
    }

    // The question Save asks before it writes what Open would refuse names the file and why.
    void wouldNotOpenAgainNamesFileAndReason() {
        FileProblem tooBig = problem(FileProblem::Kind::TooBig);
        tooBig.amount = 2097154;
        tooBig.limit = 2097152;
        QCOMPARE(wouldNotOpenAgainText(tooBig),
                 u"Once saved, /games/cstrike/100%1 config.cfg would not open here again: the "
                 u"file is 2097154 bytes, and the program opens scripts of up to 2097152 bytes. "
                 u"Save it anyway?"_s.replace(u'/', QDir::separator()));
        const testing::InstalledTranslation translation(u"ru"_s);
        QVERIFY(wouldNotOpenAgainText(tooBig).contains(u"2097154"_s));
        QVERIFY(!wouldNotOpenAgainText(tooBig).contains(u"Once saved"_s));
    }
};

QTEST_GUILESS_MAIN(FileWordingTest)
#include "tst_filewording.moc"
