/*
 * Checks the Help and About windows that are created along with the main window. It covers that
 * they start hidden, open without blocking from menu items or buttons, hide instead of closing,
 * and keep their place between showings, and that the help text follows the window's language.
 * init builds every program window with no dialogs and waits until the main window is shown;
 * cleanup destroys them, so each test starts with both windows never shown. helpText and
 * russianHelp give the help lines as the current or the Russian translation provides them.
 */
#include "ui/app/aboutwindow.h"
#include "ui/app/application.h"
#include "ui/app/helptext.h"
#include "ui/app/helpwindow.h"
#include "ui/app/mainwindow.h"
#include "windowtesting.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestHelpAbout : public QObject {
    Q_OBJECT
  private:
    // Owns every window of the program for one test; cleanup's reset destroys them.
    std::unique_ptr<ProgramWindows> windows;

    MainWindow *form() const { return windows->mainWindow.get(); }
    // The Russian help, as the Russian translation holds it.
    static QStringList russianHelp() {
        // helpText is called while a Russian Translation object is alive, so the lines come from
        // that translation whatever the window currently speaks; the object is destroyed on
        // return.
        const Translation russian(*WindowLanguage().find(u"ru"));
        return helpText();
    }
    HelpWindow *help() const { return windows->helpWindow.get(); }
    AboutWindow *about() const { return windows->aboutWindow.get(); }
    QAction *action(const QString &name) const { return form()->findChild<QAction *>(name); }

  private Q_SLOTS:
    void init() {
        windows = createWindows(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }
    void cleanup() { windows.reset(); }

    void windowsAreCreatedHidden() {
        // Before the first showing, About's version label still holds its placeholder text and the
        // help title has no version; both are filled in when the windows are shown.
        QCOMPARE(help()->objectName(), u"Form3"_s);
        QCOMPARE(about()->objectName(), u"AboutBox"_s);
        QVERIFY(help()->isHidden());
        QVERIFY(about()->isHidden());
        QCOMPARE(help()->windowTitle(), u"Help (Помощь)"_s);
        QCOMPARE(about()->windowTitle(), u"About"_s);
        QCOMPARE(about()->versionLabel->text(), u"Label3"_s);
    }

    void aboutShowsTheVersion_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("About button") << false;
        QTest::newRow("Help, About...") << true;
    }
    void aboutShowsTheVersion() {
        // About must be modeless and stay on top, with the version filled in. Resetting the label
        // and showing again proves the text is set on every show, that the position is kept, and
        // that only one About window exists among the top-level widgets.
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
        QCOMPARE(about()->versionLabel->text(), u"Quorbind v2.04/1.1.0.8(1.3)"_s);
        const QPoint placed = about()->pos();
        about()->versionLabel->setText(u"Label3"_s);
        show();
        QCOMPARE(about()->pos(), placed);
        QCOMPARE(about()->versionLabel->text(), u"Quorbind v2.04/1.1.0.8(1.3)"_s);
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
        QTest::mouseClick(about()->okButton, Qt::LeftButton);
        QVERIFY(about()->isHidden());
        form()->showAbout();
        // Hiding with OK and showing again must not move About back to where it first appeared.
        QCOMPARE(about()->pos(), moved);
    }

    void aboutIsCentredOnTheScreenTheFirstTime() {
        // With the main window at the origin, About must still come up near the screen centre,
        // within 30 pixels of combined x and y offset.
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
        QTest::newRow("Esc closes") << int(Qt::Key_Escape) << false;
        QTest::newRow("a letter does nothing") << int(Qt::Key_A) << true;
    }
    void aboutKeys() {
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        // The window is made active first so the key goes to it: Return and Esc close About, while
        // a letter leaves it open.
        form()->showAbout();
        QApplication::setActiveWindow(about());
        QVERIFY(QTest::qWaitForWindowActive(about()));
        QTest::keyClick(about(), Qt::Key(key));
        QCOMPARE(about()->isVisible(), staysOpen);
    }

    void aboutCloseBoxOnlyHides() {
        form()->showAbout();
        // close reports success, yet the window is only hidden and the main window stays open.
        QVERIFY(about()->close());
        QVERIFY(about()->isHidden());
        QVERIFY(form()->isVisible());
    }

    void helpShowsTheTextAndTheVersionCaption() {
        // The title is the fixed caption with the version appended. The text must have 49 blocks:
        // fixed lines at 0, 3, 15 and 18, a 125-dash rule at 43, the sign-off at 46, a
        // 62-underscore rule at 47 and a non-empty last line. Read-only with no wrapping keeps
        // that line layout.
        testing::speak(*form(), u"ru");
        action(u"Help2"_s)->trigger();
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->windowTitle(), u"Help (Помощь) v2.04/1.1.0.8(1.3)"_s);
        QVERIFY(help()->windowTitle().endsWith(u"v2.04/1.1.0.8(1.3)"_s));
        const QTextDocument *text = help()->textArea->document();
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
        QVERIFY(help()->textArea->isReadOnly());
        QCOMPARE(help()->textArea->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void helpTextCannotBeChanged() {
        form()->showHelp();
        const QString before = help()->textArea->toPlainText();
        help()->textArea->setFocus();
        // Typing, Backspace and Return in the read-only area must leave the text unchanged.
        QTest::keyClicks(help()->textArea, u"xyz"_s);
        QTest::keyClick(help()->textArea, Qt::Key_Backspace);
        QTest::keyClick(help()->textArea, Qt::Key_Return);
        QCOMPARE(help()->textArea->toPlainText(), before);
    }

    void helpEscHides_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("in the text") << u"Memo1"_s;
        QTest::newRow("on the button") << u"BitBtn1"_s;
    }
    void helpEscHides() {
        QFETCH(QString, focused);
        // Esc hides the help whether the focus is in the text (Memo1) or on the button (BitBtn1),
        // and the next show must return the help to the same position.
        form()->showHelp();
        QApplication::setActiveWindow(help());
        QVERIFY(QTest::qWaitForWindowActive(help()));
        auto *target = help()->findChild<QWidget *>(focused);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        const QPoint placed = help()->pos();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(help()->isHidden());
        QVERIFY(form()->isVisible());
        form()->showHelp();
        QCOMPARE(help()->pos(), placed);
    }

    // The English help is the Russian one line for line: the same headings with the same
    // quoted tab names, the same indents, blank lines and rules, and no Cyrillic left.
    void helpTextsHaveTheSameShape() {
        // english is read in the window's starting language, before the switch. Line by line, the
        // English must have no Cyrillic, be blank wherever the Russian is blank, have the same
        // leading spaces, and keep each heading's number and quoted tab name.
        const QStringList english = helpText();
        testing::speak(*form(), u"ru");
        const QStringList russian = helpText();
        QCOMPARE(russian, russianHelp());
        QCOMPARE(english.size(), russian.size());
        static const QRegularExpression indent(u"^ *"_s);
        // Captures a heading's leading run of digits and & and its closing quoted name; for "3&4.
        // закладки \"Weapons\"" these are "3&4" and "\"Weapons\"".
        static const QRegularExpression heading(u"^([0-9&]+)\\. .*(\"[^\"]+\")$"_s);
        static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
        for (qsizetype i = 0; i < russian.size(); ++i) {
            const QString where = u"line %1"_s.arg(i + 1);
            QVERIFY2(!english[i].contains(cyrillic), qPrintable(where));
            QVERIFY2(english[i].isEmpty() == russian[i].isEmpty(), qPrintable(where));
            QCOMPARE(indent.match(english[i]).capturedLength(),
                     indent.match(russian[i]).capturedLength());
            const auto ru = heading.match(russian[i]);
            const auto en = heading.match(english[i]);
            QVERIFY2(ru.hasMatch() == en.hasMatch(), qPrintable(where));
            if (ru.hasMatch()) {
                QCOMPARE(en.captured(1), ru.captured(1));
                QCOMPARE(en.captured(2), ru.captured(2));
            }
            // The rules, the sign-off and the web and mail addresses are the same.
            for (const QString &word : russian[i].split(u' ', Qt::SkipEmptyParts)) {
                // Words that contain @, start with http, - or _, or contain a doubled apostrophe
                // but no Cyrillic must appear unchanged in the English line.
                const bool kept = word.contains(u'@') || word.startsWith(u"http"_s) ||
                                  word.startsWith(u'-') || word.startsWith(u'_') ||
                                  (word.contains(u"''"_s) && !word.contains(cyrillic));
                if (kept)
                    QVERIFY2(english[i].contains(word), qPrintable(where + u": "_s + word));
            }
        }
    }

    // The help speaks the window's language: English at start, Russian after the switch.
    void helpFollowsTheLanguageItIsGiven() {
        // The shown help follows each language change. Asking it to show the text again in the
        // language it already has keeps the scroll bar at 10 instead of resetting it.
        const QString english = helpText().join(u'\n');
        form()->showHelp();
        QCOMPARE(help()->textArea->toPlainText(), english);
        testing::speak(*form(), u"ru");
        QCOMPARE(help()->textArea->toPlainText(), russianHelp().join(u'\n'));
        testing::speak(*form(), u"en");
        QCOMPARE(help()->textArea->toPlainText(), english);
        QVERIFY(help()->isVisible());
        // Told the language it already shows, it keeps the reader's place.
        help()->textArea->verticalScrollBar()->setValue(10);
        help()->showHelpText();
        QCOMPARE(help()->textArea->verticalScrollBar()->value(), 10);
        testing::speak(*form(), u"ru");
        QCOMPARE(help()->textArea->toPlainText(), russianHelp().join(u'\n'));
    }

    void helpCloseHidesAndKeepsItsPlace() {
        // The window is moved 10 pixels each way; after the close button hides it, the next show
        // must restore that position.
        form()->showHelp();
        help()->move(help()->pos() + QPoint(10, 10));
        const QPoint placed = help()->pos();
        QTest::mouseClick(help()->closeButton, Qt::LeftButton);
        QVERIFY(help()->isHidden());
        QVERIFY(form()->isVisible());
        form()->showHelp();
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->pos(), placed);
    }

    void helpControlsKeepTheirPlaceOnResize() {
        form()->showHelp();
        // Resizing to 900 by 700 leaves the text area and the close button at their fixed
        // geometry, with the text area at 569 by 361.
        const QRect memo = help()->textArea->geometry();
        const QRect button = help()->closeButton->geometry();
        help()->resize(900, 700);
        QCOMPARE(help()->textArea->geometry(), memo);
        QCOMPARE(help()->closeButton->geometry(), button);
        QCOMPARE(memo.size(), QSize(569, 361));
    }

    void bothCanBeOpenWithTheMainWindowUsable() {
        // Both windows can be open at once with no modal widget active and the main window still
        // enabled.
        form()->showHelp();
        form()->showAbout();
        QVERIFY(help()->isVisible());
        QVERIFY(about()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(form()->isEnabled());
    }
};

// Runs each private slot once per data row, with init before it and cleanup after it.
QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"
