/*
 * Tests the script check in the main window. Each test starts the program in init and ends it in
 * cleanup. A script set in the CompileWnd editor is checked by bbCheck or the CheckScript1 action.
 * Findings fill the CheckResults tree: line number, severity as the tooltip, and sentence. The
 * current finding is repeated in the CheckDetail label. The tests cover the tree's visibility,
 * line mapping, jumping to a line, a generated script, rewording on language switches through
 * bbLang, and that each Russian finding pattern takes the same placeholders as its source.
 */
#include "ui/app/application.h"
#include "ui/app/mainwindow.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"
#include "wording/findingwording.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestCheckScript : public testing::WindowTest {
    Q_OBJECT
  private:
    QPlainTextEdit *script() const { return control<QPlainTextEdit>(u"CompileWnd"_s); }
    QTreeWidget *results() const { return control<QTreeWidget>(u"CheckResults"_s); }

    // Each row as "line|severity|sentence".
    QStringList rows() const {
        QStringList shown;
        for (int i = 0; i < results()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = results()->topLevelItem(i);
            // Column 0 holds the line number and its tooltip the severity; column 1 holds the
            // sentence.
            shown << row->text(0) + u'|' + row->toolTip(0) + u'|' + row->text(1);
        }
        return shown;
    }

    void check() { QTest::mouseClick(control<QPushButton>(u"bbCheck"_s), Qt::LeftButton); }

  private Q_SLOTS:
    void init() { startProgram(nullptr); }
    void cleanup() {
        endProgram();
        form = nullptr;
    }

    void resultsAreHiddenUntilTheFirstCheck() {
        // The tree stays hidden until the first check, and showing it takes height from the
        // editor.
        QVERIFY(!results()->isVisible());
        const int fullHeight = script()->height();
        check();
        QVERIFY(results()->isVisible());
        QVERIFY(script()->height() < fullHeight);
    }

    void brokenScriptListsItsFindingsByLine() {
        const QString text = u"bind ; slot1\n"
                             "echo fine\n"
                             "// off; quit\n"
                             "bind k \"say \u00a0hi\"\n"_s;
        script()->setPlainText(text);
        check();
        const QStringList shown = rows();
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join(u'\n')));
        QVERIFY(shown.first().startsWith(u"1|Error|"_s));
        QVERIFY(shown.filter(QRegularExpression(u"^3\\|(Error|Warning)\\|"_s)).size() == 1);
        for (const QString &row : shown)
            QVERIFY(!row.startsWith(u"2|"_s));
        // Checking never changes the text, no-break space included.
        QCOMPARE(script()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
    }

    // A finding wider than the list reads whole, wrapped, in the line under it: the first
    // until another is chosen.
    void theCurrentFindingReadsWholeUnderTheList() {
        // The long command name makes a sentence wider than column 1, as checked below, so the
        // detail label must wrap it.
        script()->setPlainText(
            u"bind ; slot1\n"
            "unknown_command_with_a_name_long_enough_to_run_past_the_list 1\n"_s);
        check();
        auto *detail = control<QLabel>(u"CheckDetail"_s);
        QVERIFY(detail->isVisible());
        QVERIFY(results()->topLevelItemCount() >= 2);
        QCOMPARE(detail->text(), results()->topLevelItem(0)->text(1));
        QTreeWidgetItem *last = results()->topLevelItem(results()->topLevelItemCount() - 1);
        results()->setCurrentItem(last);
        QCOMPARE(detail->text(), last->text(1));
        QVERIFY(results()->fontMetrics().horizontalAdvance(last->text(1)) >
                results()->columnWidth(1));
        // The wrapped text's height at the label's width must fit the label, so the sentence is
        // not cut off.
        QVERIFY2(detail->heightForWidth(detail->width()) <= detail->height(),
                 qPrintable(detail->text()));
        // A text checked again shows its own findings there.
        script()->setPlainText(u"echo fine\n"_s);
        check();
        QCOMPARE(detail->text(), results()->topLevelItem(0)->text(1));
    }

    void generatedScriptChecksClean() {
        // These four pickers share index 40, and the six actions below get 41 to 46, so no two
        // actions share a key with each other.
        for (const char16_t *picker : {u"ComboJD", u"ComboRPS", u"ComboR4143", u"ComboCR"})
            control<KeyPicker>(QString::fromUtf16(picker))->setCurrentIndex(40);
        // The actions a player cannot do without, each on a key of its own, and a sensitivity.
        int index = 41;
        for (const char16_t *picker :
             {u"ComboForward", u"ComboBack", u"ComboLeft", u"ComboRight", u"ComboJump", u"ComboAt"})
            control<KeyPicker>(QString::fromUtf16(picker))->setCurrentIndex(index++);
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(25);
        control<QLineEdit>(u"Edit2"_s)->setText(u"Player"_s);
        // bbCompile and then bbAlias produce the script that the check must pass without errors or
        // warnings.
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(u"bbAlias"_s), Qt::LeftButton);
        check();
        for (const QString &row : rows())
            QVERIFY2(!row.contains(u"|Error|"_s) && !row.contains(u"|Warning|"_s), qPrintable(row));
    }

    void emptyScriptSaysNoProblems() {
        check();
        // An empty script gives a single row with empty line and severity.
        QCOMPARE(rows(), QStringList{u"||No problems found."_s});
    }

    void activatingAFindingMovesTheCursorToItsLine() {
        script()->setPlainText(u"echo one\necho two\nbind ; slot1\n"_s);
        check();
        QTreeWidgetItem *row = results()->topLevelItem(0);
        QCOMPARE(row->text(0), u"3"_s);
        results()->setFocus();
        results()->setCurrentItem(row);
        QTest::keyClick(results(), Qt::Key_Return);
        QCOMPARE(script()->textCursor().blockNumber(), 2);
        QVERIFY(script()->hasFocus());
    }

    void menuItemChecksFromAnyTab() {
        script()->setPlainText(u"bind ; slot1\n"_s);
        // Starting from page 0, the action switches to the check page (TabSheet5) and runs the
        // check.
        form->pages()->setCurrentIndex(0);
        control<QAction>(u"CheckScript1"_s)->trigger();
        QCOMPARE(form->pages()->currentWidget()->objectName(), u"TabSheet5"_s);
        QVERIFY(rows().first().startsWith(u"1|Error|"_s));
    }

    void findingsAreWordedAgainInTheOtherLanguage() {
        script()->setPlainText(u"bind ; slot1\nsay Привет hi\nbind Q slot2\n"_s);
        check();
        const QStringList english = rows();
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        const QStringList russian = rows();
        QCOMPARE(russian.size(), english.size());
        for (qsizetype at = 0; at < russian.size(); ++at) {
            // Same line, the severity and the sentence in Russian, the script's words kept.
            QCOMPARE(russian.at(at).section(u'|', 0, 0), english.at(at).section(u'|', 0, 0));
            QVERIFY2(russian.at(at) != english.at(at), qPrintable(russian.at(at)));
            // A run of four Cyrillic letters shows the sentence is really worded in Russian.
            QVERIFY2(russian.at(at).contains(QRegularExpression(u"[а-яА-Я]{4}"_s)),
                     qPrintable(russian.at(at)));
        }
        QVERIFY(russian.join(u'\n').contains(u"\"hi\""_s));
        // The key Q is quoted in lower case, as "q", in the Russian sentences.
        QVERIFY(russian.join(u'\n').contains(u"\"q\""_s));
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        // Switching back gives exactly the English rows, so the findings are kept and worded
        // again, not recomputed differently.
        QCOMPARE(rows(), english);
    }

    void everyRussianSentenceTakesTheSameValues() {
        // The set of %1 to %9 found, ignoring order and repetition.
        static const QRegularExpression placeholder(u"%[1-9]"_s);
        const auto placeholders = [](QStringView pattern) {
            QSet<QString> found;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(pattern.toString()))
                found.insert(match.captured());
            return found;
        };
        const Translation russian(*form->language().find(u"ru"));
        for (int at = 0; at < FindingTextCount; ++at) {
            const auto text = FindingText(at);
            // Every finding text must have a Russian pattern that differs from its source.
            QVERIFY(findingPattern(text) != QLatin1StringView(findingTextSource(text)));
            QCOMPARE(placeholders(findingPattern(text)),
                     placeholders(QString::fromUtf8(findingTextSource(text))));
        }
    }

    void buttonCaptionFollowsTheLanguage() {
        auto *button = control<QPushButton>(u"bbCheck"_s);
        QCOMPARE(button->text(), u"Check"_s);
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        // The caption switches with each bbLang press and returns after two presses.
        QCOMPARE(button->text(), u"Проверить"_s);
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QCOMPARE(button->text(), u"Check"_s);
    }
};

// Needs a full QApplication, since it shows widgets.
QTEST_MAIN(TestCheckScript)
#include "tst_checkscript.moc"
