#include "ui/application.h"
#include "ui/keypicker.h"
#include "ui/tform1.h"
#include "windowtesting.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace quorbind;

class TestCheckScript : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramWindows> windows;
    TForm1 *form = nullptr;

    template <typename T> T *control(const QString &name) const {
        return testing::control<T>(form, name);
    }
    QPlainTextEdit *script() const { return control<QPlainTextEdit>(u"CompileWnd"_qs); }
    QTreeWidget *results() const { return control<QTreeWidget>(u"CheckResults"_qs); }

    // Each row as "line|severity|sentence".
    QStringList rows() const {
        QStringList shown;
        for (int i = 0; i < results()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = results()->topLevelItem(i);
            shown << row->text(0) + u'|' + row->toolTip(0) + u'|' + row->text(1);
        }
        return shown;
    }

    void check() { QTest::mouseClick(control<QPushButton>(u"bbCheck"_qs), Qt::LeftButton); }

  private Q_SLOTS:
    void init() {
        windows = testing::openWindows(nullptr);
        form = windows->Form1.get();
    }
    void cleanup() {
        windows.reset();
        form = nullptr;
    }

    void resultsAreHiddenUntilTheFirstCheck() {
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
                             "bind k \"say \u00a0hi\"\n"_qs;
        script()->setPlainText(text);
        check();
        const QStringList shown = rows();
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join(u'\n')));
        QVERIFY(shown.first().startsWith(u"1|Error|"_qs));
        QVERIFY(shown.filter(QRegularExpression(u"^3\\|(Error|Warning)\\|"_qs)).size() == 1);
        for (const QString &row : shown)
            QVERIFY(!row.startsWith(u"2|"_qs));
        // Checking never changes the text, no-break space included.
        QCOMPARE(script()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
    }

    void generatedScriptChecksClean() {
        for (const char16_t *picker : {u"ComboJD", u"ComboRPS", u"ComboR4143", u"ComboCR"})
            control<KeyPicker>(QString::fromUtf16(picker))->setCurrentIndex(40);
        // The actions a player cannot do without, each on a key of its own, and a sensitivity.
        int index = 41;
        for (const char16_t *picker :
             {u"ComboForward", u"ComboBack", u"ComboLeft", u"ComboRight", u"ComboJump", u"ComboAt"})
            control<KeyPicker>(QString::fromUtf16(picker))->setCurrentIndex(index++);
        control<QScrollBar>(u"ScrollBar1"_qs)->setValue(25);
        control<QLineEdit>(u"Edit2"_qs)->setText(u"Player"_qs);
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_qs), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(u"bbAlias"_qs), Qt::LeftButton);
        check();
        for (const QString &row : rows())
            QVERIFY2(!row.contains(u"|Error|"_qs) && !row.contains(u"|Warning|"_qs),
                     qPrintable(row));
    }

    void emptyScriptSaysNoProblems() {
        check();
        QCOMPARE(rows(), QStringList{u"||No problems found."_qs});
    }

    void activatingAFindingMovesTheCursorToItsLine() {
        script()->setPlainText(u"echo one\necho two\nbind ; slot1\n"_qs);
        check();
        QTreeWidgetItem *row = results()->topLevelItem(0);
        QCOMPARE(row->text(0), u"3"_qs);
        results()->setFocus();
        results()->setCurrentItem(row);
        QTest::keyClick(results(), Qt::Key_Return);
        QCOMPARE(script()->textCursor().blockNumber(), 2);
        QVERIFY(script()->hasFocus());
    }

    void menuItemChecksFromAnyTab() {
        script()->setPlainText(u"bind ; slot1\n"_qs);
        form->PageControl1()->setCurrentIndex(0);
        control<QAction>(u"CheckScript1"_qs)->trigger();
        QCOMPARE(form->PageControl1()->currentWidget()->objectName(), u"TabSheet5"_qs);
        QVERIFY(rows().first().startsWith(u"1|Error|"_qs));
    }

    void buttonCaptionFollowsTheLanguage() {
        auto *button = control<QPushButton>(u"bbCheck"_qs);
        QCOMPARE(button->text(), u"Check"_qs);
        QTest::mouseClick(control<QPushButton>(u"bbLang"_qs), Qt::LeftButton);
        QCOMPARE(button->text(), u"Проверить"_qs);
        QTest::mouseClick(control<QPushButton>(u"bbLang"_qs), Qt::LeftButton);
        QCOMPARE(button->text(), u"Check"_qs);
    }
};

QTEST_MAIN(TestCheckScript)
#include "tst_checkscript.moc"
