#include "ui/aboutwindow.h"
#include "ui/application.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestHelpAbout : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramWindows> windows;

    MainWindow *form() const { return windows->Form1.get(); }
    HelpWindow *help() const { return windows->Form3.get(); }
    AboutWindow *about() const { return windows->AboutBox.get(); }
    QAction *action(const QString &name) const { return form()->findChild<QAction *>(name); }

  private Q_SLOTS:
    void init() {
        windows = createWindows(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }
    void cleanup() { windows.reset(); }

    void windowsAreCreatedHidden() {
        QCOMPARE(help()->objectName(), u"Form3"_s);
        QCOMPARE(about()->objectName(), u"AboutBox"_s);
        QVERIFY(help()->isHidden());
        QVERIFY(about()->isHidden());
        QCOMPARE(help()->windowTitle(), u"Help (Помощь)"_s);
        QCOMPARE(about()->windowTitle(), u"About"_s);
        QCOMPARE(about()->Label3->text(), u"Label3"_s);
    }

    void aboutShowsTheVersion_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("About button") << false;
        QTest::newRow("Help, About...") << true;
    }
    void aboutShowsTheVersion() {
        QFETCH(bool, fromMenu);
        const auto show = [&] {
            if (fromMenu)
                action(u"About1"_s)->trigger();
            else
                QTest::mouseClick(form()->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        };
        show();
        QVERIFY(about()->isVisible());
        QVERIFY(!about()->isModal());
        QVERIFY(about()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(about()->Label3->text(), u"Quorbind v2.04/1.1.0.8(1.3)"_s);
        const QPoint placed = about()->pos();
        about()->Label3->setText(u"Label3"_s);
        show();
        QCOMPARE(about()->pos(), placed);
        QCOMPARE(about()->Label3->text(), u"Quorbind v2.04/1.1.0.8(1.3)"_s);
        QCOMPARE(QApplication::topLevelWidgets().count(about()), 1);
    }

    void aboutComesBackWhereItWasLeft() {
        form()->showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(about()));
        const QPoint placedFirst = about()->pos();
        // As the window manager moves it when the user drags the title bar.
        about()->windowHandle()->setPosition(about()->windowHandle()->position() + QPoint(30, 20));
        QTRY_COMPARE(about()->pos(), placedFirst + QPoint(30, 20));
        const QPoint moved = about()->pos();
        QTest::mouseClick(about()->OKButton, Qt::LeftButton);
        QVERIFY(about()->isHidden());
        form()->showAbout();
        QCOMPARE(about()->pos(), moved);
    }

    void aboutIsCentredOnTheScreenTheFirstTime() {
        form()->move(0, 0);
        form()->showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(about()));
        const QPoint screenCentre = about()->screen()->availableGeometry().center();
        const QPoint offset = about()->geometry().center() - screenCentre;
        QVERIFY2(offset.manhattanLength() <= 30,
                 qPrintable(u"off by %1,%2"_s.arg(offset.x()).arg(offset.y())));
    }

    void aboutKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("Enter closes") << int(Qt::Key_Return) << false;
        QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << true;
    }
    void aboutKeys() {
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        form()->showAbout();
        QApplication::setActiveWindow(about());
        QVERIFY(QTest::qWaitForWindowActive(about()));
        QTest::keyClick(about(), Qt::Key(key));
        QCOMPARE(about()->isVisible(), staysOpen);
    }

    void aboutCloseBoxOnlyHides() {
        form()->showAbout();
        QVERIFY(about()->close());
        QVERIFY(about()->isHidden());
        QVERIFY(form()->isVisible());
    }

    void helpShowsTheTextAndTheVersionCaption() {
        action(u"Help2"_s)->trigger();
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->windowTitle(), u"Help (Помощь) v2.04/1.1.0.8(1.3)"_s);
        QVERIFY(help()->windowTitle().endsWith(u"v2.04/1.1.0.8(1.3)"_s));
        const QTextDocument *text = help()->Memo1->document();
        QCOMPARE(text->blockCount(), 49);
        QCOMPARE(text->findBlockByNumber(0).text(), u"Help only on russian "_s);
        QCOMPARE(text->findBlockByNumber(3).text(),
                 u"  \"Забиндивание\" кнопок под выбор оружия/исользование меню"_s);
        QCOMPARE(text->findBlockByNumber(15).text(), u"3&4. закладки \"Weapons\""_s);
        QCOMPARE(text->findBlockByNumber(18).text(),
                 u"    и цель миссии. Да и мерзкие(на мой взгляд) VGUI''ишные"_s);
        QCOMPARE(text->findBlockByNumber(43).text(), QString(125, u'-'));
        QCOMPARE(text->findBlockByNumber(46).text(), u"  That''s all, folks!!!"_s);
        QCOMPARE(text->findBlockByNumber(47).text(), QString(62, u'_'));
        QVERIFY(!text->findBlockByNumber(48).text().isEmpty());
        QVERIFY(help()->Memo1->isReadOnly());
        QCOMPARE(help()->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void helpTextCannotBeChanged() {
        form()->showHelp();
        const QString before = help()->Memo1->toPlainText();
        help()->Memo1->setFocus();
        QTest::keyClicks(help()->Memo1, u"xyz"_s);
        QTest::keyClick(help()->Memo1, Qt::Key_Backspace);
        QTest::keyClick(help()->Memo1, Qt::Key_Return);
        QCOMPARE(help()->Memo1->toPlainText(), before);
    }

    void helpCloseHidesAndKeepsItsPlace() {
        form()->showHelp();
        help()->move(help()->pos() + QPoint(10, 10));
        const QPoint placed = help()->pos();
        QTest::mouseClick(help()->BitBtn1, Qt::LeftButton);
        QVERIFY(help()->isHidden());
        QVERIFY(form()->isVisible());
        form()->showHelp();
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->pos(), placed);
    }

    void helpControlsKeepTheirPlaceOnResize() {
        form()->showHelp();
        const QRect memo = help()->Memo1->geometry();
        const QRect button = help()->BitBtn1->geometry();
        help()->resize(900, 700);
        QCOMPARE(help()->Memo1->geometry(), memo);
        QCOMPARE(help()->BitBtn1->geometry(), button);
        QCOMPARE(memo.size(), QSize(569, 361));
    }

    void bothCanBeOpenWithTheMainWindowUsable() {
        form()->showHelp();
        form()->showAbout();
        QVERIFY(help()->isVisible());
        QVERIFY(about()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(form()->isEnabled());
    }
};

QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"
