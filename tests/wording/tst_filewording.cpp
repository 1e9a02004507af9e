#include "script/fileproblem.h"
#include "support/translation.h"
#include "wording/filewording.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <utility>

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
        QTest::newRow("no reason from the system")
            << problem(Kind::CannotOpen) << QStringList{u"Unknown error"_s} << false;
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
    }
    void bothLanguagesSayTheValues() {
        QFETCH(FileProblem, problem);
        QFETCH(QStringList, values);
        QFETCH(bool, saving);
        const QString english = fileProblemText(problem);
        const QString englishKept = keptAfterFailedSave();
        QString russian;
        QString russianKept;
        QStringList russianValues; // a value the wording says itself comes in its language
        {
            const testing::InstalledTranslation translation(u"ru"_s);
            russian = fileProblemText(problem);
            russianKept = keptAfterFailedSave();
            for (const QString &value : std::as_const(values))
                russianValues << QCoreApplication::translate("FileWording", qPrintable(value));
        }
        QVERIFY2(english != russian, qPrintable(english));
        for (const auto &[sentence, shown] :
             {std::pair{english, values}, std::pair{russian, russianValues}}) {
            // The file is named, except where the character is: the save names no file.
            if (problem.kind != FileProblem::Kind::Unencodable)
                QVERIFY2(sentence.contains(QDir::toNativeSeparators(problem.path)),
                         qPrintable(sentence));
            for (const QString &value : shown)
                QVERIFY2(sentence.contains(value), qPrintable(sentence + u" lacks "_s + value));
            QVERIFY2(!sentence.contains(u"%2"_s), qPrintable(sentence));
        }
        // A failed save ends saying that nothing was lost, in its own language.
        QCOMPARE(english.endsWith(englishKept), saving);
        QCOMPARE(russian.endsWith(russianKept), saving);
    }
};

QTEST_GUILESS_MAIN(FileWordingTest)
#include "tst_filewording.moc"
