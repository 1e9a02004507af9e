#include "ui/app/mainwindow.h"
#include "ui/language/language.h"
#include "windowtesting.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

using namespace quorbind;

// A language is its translation and a row of the language table. A made-up one ("xx", its
// translation tests/ui/quorbind_xx.ts with a few captions and one sentence) shows that nothing
// else is needed, and where the Language button goes with three.
class TestAddedLanguage : public testing::WindowTest {
    Q_OBJECT
  private:
    QString shown(const QString &name) const {
        if (auto *label = form->findChild<QLabel *>(name))
            return label->text();
        return control<QPushButton>(name)->text();
    }
    void pressLanguage() { QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton); }
    QString code() const { return form->language().current().code(); }

  private Q_SLOTS:
    void init() {
        startProgram(nullptr);
        form->language().addLanguage(Language(u"xx", u"Pseudo"));
    }
    void cleanup() { endProgram(); }

    void theButtonGoesThroughTheLanguagesInTheirOrder() {
        QCOMPARE(code(), u"en"_s);
        const QStringList order = {u"ru"_s, u"xx"_s, u"en"_s, u"ru"_s};
        for (const QString &next : order) {
            pressLanguage();
            QCOMPARE(code(), next);
        }
    }

    // What the new language translates shows translated; what it does not shows the source
    // text, the caption the window starts with. Back in English, the English captions.
    void captionsAndSentencesFollowTheNewLanguage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("english");
        QTest::newRow("heading") << u"Label1"_s << u"Main Controls"_s << u"[Main]"_s
                                 << u"Main Controls"_s;
        QTest::newRow("close button") << u"bbClose"_s << u"&Close"_s << u"[&Out]"_s << u"Exit"_s;
        QTest::newRow("action label")
            << u"Label15"_s << u"Move Backward "_s << u"[Move back] "_s << u"Move backward "_s;
        QTest::newRow("untranslated: the source")
            << u"Label53"_s << u"Krieg 552 Commando "_s << u"Krieg 552 Commando "_s
            << u"Kreig 552 Commando "_s;
    }
    void captionsAndSentencesFollowTheNewLanguage() {
        QFETCH(QString, name);
        QFETCH(QString, atStart);
        QFETCH(QString, added);
        QFETCH(QString, english);
        QCOMPARE(shown(name), atStart);
        testing::speak(*form, u"xx");
        QCOMPARE(shown(name), added);
        testing::speak(*form, u"en");
        QCOMPARE(shown(name), english);
    }

    void findingsAreWordedInTheNewLanguage() {
        testing::speak(*form, u"xx");
        form->mainMenu().checkScriptItem->trigger();
        auto *results = control<QTreeWidget>(u"CheckResults"_s);
        QCOMPARE(results->topLevelItem(0)->text(1), u"[All good.]"_s);
        testing::speak(*form, u"en");
        QCOMPARE(results->topLevelItem(0)->text(1), u"No problems found."_s);
    }

    // Qt's own buttons and dialogs speak the language where the system has Qt's translation.
    void qtsOwnWordsFollowTheLanguage() {
        const QString qtRussian =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s;
        if (!QFile::exists(qtRussian))
            QSKIP("this system has no Russian translation of Qt");
        const auto cancel = [] {
            const QDialogButtonBox box(QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text();
        };
        const QString english = cancel();
        testing::speak(*form, u"ru");
        QVERIFY2(cancel() != english, qPrintable(cancel()));
        testing::speak(*form, u"xx");
        QCOMPARE(cancel(), english);
    }
};

QTEST_MAIN(TestAddedLanguage)
#include "tst_addedlanguage.moc"
