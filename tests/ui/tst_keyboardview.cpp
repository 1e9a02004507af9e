/*
 * Tests the KeyboardView, which follows a text area holding a script, draws a keyboard picture of
 * its bindings, logs what a clicked or pressed key runs, and exports the picture as a PNG. init
 * builds a fresh text area named CompileWnd and a view following it, then loads Script and waits
 * for the SPACE binding, because the view takes up text changes only later. Tests click keys at
 * the centres of their keyRect and read the KeyboardLog text and the simulator state. They also
 * check labels, tooltips, colours, translation and export. AnsweringDialogs stands in for the file
 * dialogs during export.
 */
#include "ui/files/dialogs.h"
#include "ui/keyboard/keyboardpicture.h"
#include "ui/keyboard/keyboardview.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;
using quorbind::testing::control;

namespace {

// Answers the save dialog with the names it is given, in order; records errors.
class AnsweringDialogs : public Dialogs {
  public:
    // saveFile takes answers from the front of this queue. Once the queue is empty it returns a
    // default FileChoice, which the export test treats as a cancelled dialog.
    QList<FileChoice> saveAnswers;
    QStringList errors;

    void showMessage(QWidget *, const QString &) override {}
    void showError(QWidget *, const QString &text) override { errors << text; }
    FileChoice openFile(QWidget *, const QString &, const QString &) override { return {}; }
    // Each name saveFile was offered as a suggestion, in call order.
    QStringList suggestions;
    FileChoice saveFile(QWidget *, const QString &, const QString &suggested) override {
        suggestions << suggested;
        return saveAnswers.isEmpty() ? FileChoice{} : saveAnswers.takeFirst();
    }
    // Always answers Cancel.
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Cancel; }
};

// SPACE runs +jd, which holds jump and duck. Running TRifle leaves Weap pointing to TPistol, so
// each q press runs Weap and swaps it between TPistol and TRifle. x is bound twice, first to slot3
// and then to slot4.
const QString Script = u"alias +jd \"+jump;+duck\"\nalias -jd \"-jump;-duck\"\n"
                       "bind SPACE +jd\n"
                       "alias TPistol \"slot2;alias Weap TRifle\"\n"
                       "alias TRifle \"slot1;alias Weap TPistol\"\nTRifle\nbind q Weap\n"
                       "bind x slot3\nbind x slot4\n"_s;

} // namespace

class KeyboardViewTest : public QObject {
    Q_OBJECT
  private:
    QPlainTextEdit *m_area = nullptr;
    KeyboardView *m_view = nullptr;

    KeyboardPicture *picture() const {
        return control<KeyboardPicture>(m_view, u"KeyboardPicture"_s);
    }
    QString log() const { return control<QPlainTextEdit>(m_view, u"KeyboardLog"_s)->toPlainText(); }

    // Fails the test, naming the key, when the picture has no rectangle for it.
    void click(const QString &key) {
        const QRect rect = picture()->keyRect(key);
        QVERIFY2(!rect.isEmpty(), qPrintable(key));
        QTest::mouseClick(picture(), Qt::LeftButton, {}, rect.center());
    }

  private Q_SLOTS:
    void init() {
        m_area = new QPlainTextEdit;
        m_area->setObjectName(u"CompileWnd"_s);
        m_view = new KeyboardView;
        m_view->follow(m_area);
        m_view->resize(1100, 650);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        m_area->setPlainText(Script);
        // QTRY_VERIFY polls, because the view picks up the new script only after the text change
        // is processed.
        QTRY_VERIFY(m_view->simulator().state().binding(u"SPACE"));
    }

    void cleanup() {
        delete m_view;
        delete m_area;
    }

    void clickingAKeyShowsItsCommands() {
        click(u"SPACE"_s);
        const QString text = log();
        for (const QString &command :
             {u"+jd 32"_s, u"+jump"_s, u"+duck"_s, u"-jd 32"_s, u"-jump"_s, u"-duck"_s})
            QVERIFY2(text.contains(command), qPrintable(text));
        // The press part, ending in +duck, is logged before the release part, which starts at -jd.
        // Nothing is left held afterwards, since a click both presses and releases.
        QVERIFY(text.indexOf(u"+duck") < text.indexOf(u"-jd 32"));
        QVERIFY(m_view->simulator().state().held.isEmpty());
    }

    void clickingTheWheelTurnsIt() {
        m_area->appendPlainText(u"bind MWHEELDOWN +jump"_s);
        QTRY_VERIFY(m_view->simulator().state().binding(u"MWHEELDOWN"));
        click(u"MWHEELDOWN"_s);
        // A wheel key logs a single "Turn" entry holding both the + and - commands, rather than a
        // separate press and release.
        QVERIFY2(log().startsWith(u"Turn MWHEELDOWN:"_s), qPrintable(log()));
        QVERIFY(log().contains(u"+jump 239"_s) && log().contains(u"-jump 239"_s));
    }

    void clickingATogglesShowsTheChangeAndResetUndoesIt() {
        click(u"q"_s);
        // The arrow U+2192 shows the alias change. Reset restores the value set when the script
        // loaded, TPistol, and empties the log.
        QVERIFY2(log().contains(u"Weap \"TPistol\" \u2192 \"TRifle\""_s), qPrintable(log()));
        QCOMPARE(m_view->simulator().state().alias(u"Weap")->text, u"TRifle"_s);
        QTest::mouseClick(control<QPushButton>(m_view, u"KeyboardReset"_s), Qt::LeftButton);
        QCOMPARE(m_view->simulator().state().alias(u"Weap")->text, u"TPistol"_s);
        QVERIFY(log().isEmpty());
    }

    // Without a mouse: the arrow keys walk the keys from the first, Space and Enter press the
    // focused one as a click does.
    void keysWalkedAndPressedWithoutAMouse_data() {
        // Walking starts at the first key, ESCAPE. Right gives F1 and Down gives `. Down, Down,
        // Right reaches q. Right then Left comes back, and Left on the first key stays put. Space,
        // Return and keypad Enter all press.
        QTest::addColumn<QList<int>>("arrows");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("key");
        QTest::newRow("along the row")
            << QList<int>{Qt::Key_Right} << int(Qt::Key_Space) << u"F1"_s;
        QTest::newRow("down a row") << QList<int>{Qt::Key_Down} << int(Qt::Key_Return) << u"`"_s;
        QTest::newRow("down to the letters")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << int(Qt::Key_Enter)
            << u"q"_s;
        QTest::newRow("there and back")
            << QList<int>{Qt::Key_Right, Qt::Key_Left} << int(Qt::Key_Space) << u"ESCAPE"_s;
        QTest::newRow("nothing further left")
            << QList<int>{Qt::Key_Left} << int(Qt::Key_Space) << u"ESCAPE"_s;
    }
    void keysWalkedAndPressedWithoutAMouse() {
        QFETCH(QList<int>, arrows);
        QFETCH(int, press);
        QFETCH(QString, key);
        // The window must be active for the picture to take focus and receive the key clicks.
        QApplication::setActiveWindow(m_view);
        QVERIFY(QTest::qWaitForWindowActive(m_view));
        picture()->setFocus();
        QVERIFY(picture()->hasFocus());
        for (const int arrow : arrows)
            QTest::keyClick(picture(), Qt::Key(arrow));
        QCOMPARE(picture()->focusedKey(), key);
        QTest::keyClick(picture(), Qt::Key(press));
        // A key pressed from the keyboard logs Press and then Release, just as a click does.
        QVERIFY2(log().startsWith(u"Press "_s + key + u':'), qPrintable(log()));
        QVERIFY(log().contains(u"Release "_s + key + u':'));
        // The key does what a click on it does: q toggles the weapon alias.
        if (key == u"q")
            QCOMPARE(m_view->simulator().state().alias(u"Weap")->text, u"TRifle"_s);
    }

    void escAndCloseCloseTheView_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Close") << false;
    }
    void escAndCloseCloseTheView() {
        QFETCH(bool, escape);
        if (escape)
            QTest::keyClick(picture(), Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>(m_view, u"KeyboardClose"_s), Qt::LeftButton);
        // Escape on the picture and the Close button both hide the view.
        QVERIFY(!m_view->isVisible());
    }

    // A label is drawn whole, smaller or on two lines, on screen and in the exported picture.
    void labelsAreNotCut_data() {
        // The label is the command without its leading sign and without its arguments: "+forward"
        // shows "forward", "say_team hold" shows "say_team".
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("label");
        QTest::newRow("forward") << u"w"_s << u"+forward"_s << u"forward"_s;
        QTest::newRow("scores") << u"TAB"_s << u"+showscores"_s << u"showscores"_s;
        QTest::newRow("team chat") << u"v"_s << u"say_team hold"_s << u"say_team"_s;
        QTest::newRow("long name") << u"k"_s << u"weapon_knife"_s << u"weapon_knife"_s;
    }
    void labelsAreNotCut() {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(QString, label);
        // Replaces the whole script with this one binding, then waits until the binding holds
        // exactly the command.
        m_area->setPlainText(u"bind "_s + key + u" \""_s + command + u'"');
        QTRY_VERIFY(m_view->simulator().state().binding(key) &&
                    m_view->simulator().state().binding(key)->text == command);
        const QSize hint = picture()->sizeHint();
        // The exported size is 1400 px wide and keeps the size hint's aspect ratio, e.g. a hint of
        // 1100x550 gives 1400x700.
        const QSizeF exported(1400, 1400.0 * hint.height() / hint.width());
        for (const QSizeF &size : {QSizeF(picture()->size()), exported}) {
            const FittedLabel fitted = picture()->labelFor(key, size);
            // Joining the lines with nothing between them must give the whole label. A label
            // wrapped onto two lines passes, but one that lost characters fails.
            QVERIFY2(fitted.lines.join(QString()) == label,
                     qPrintable(fitted.lines.join(u'|') + u" in "_s +
                                QString::number(size.width()) + u"x"_s +
                                QString::number(size.height()) + u" px "_s +
                                QString::number(fitted.font.pixelSize())));
        }
    }

    void restingOnAKeyTellsItsBinding() {
        // keyAt at the centre of q's rectangle gives q back. toolTipFor shows "key: command", or
        // "not bound" for an unbound key.
        const QString key = picture()->keyAt(picture()->keyRect(u"q"_s).center());
        QCOMPARE(key, u"q"_s);
        QCOMPARE(picture()->toolTipFor(key), u"q: Weap"_s);
        QCOMPARE(picture()->toolTipFor(u"F12"_s), u"F12: not bound"_s);
    }

    void pictureFollowsTheText() {
        const QImage before = m_view->renderPicture(800);
        m_area->appendPlainText(u"bind MOUSE4 \"say hello\""_s);
        QTRY_VERIFY(m_view->simulator().state().binding(u"MOUSE4"));
        // Both renders use the same argument, so any difference comes from the added MOUSE4
        // binding. No key was pressed, so the log stays empty.
        QVERIFY(m_view->renderPicture(800) != before);
        QVERIFY(log().isEmpty());
    }

    // The script binds x twice: its key carries the red corner, a key bound once does not.
    void keyBoundTwiceIsMarked() {
        const QImage shot = picture()->grab().toImage();
        const auto corner = [&](const QString &key) {
            const QRect rect = picture()->keyRect(key);
            // Samples the grabbed picture 3 px left of and 3 px below a key's top-right corner. x
            // must be strongly red there, while q, bound once, must be green.
            return shot.pixelColor(rect.topRight() + QPoint(-3, 3));
        };
        QVERIFY(corner(u"x"_s).red() > 180 && corner(u"x"_s).green() < 80);
        QVERIFY(corner(u"q"_s).green() > 150);
    }

    void freezeIsShownInTheStatus() {
        // spin calls itself without end. The status must show the chain "spin → spin" once the
        // script has been read.
        m_area->setPlainText(u"alias spin \"echo;spin\"\nspin\n"_s);
        const QLabel *status = control<QLabel>(m_view, u"KeyboardStatus"_s);
        QTRY_VERIFY(status->text().contains(u"spin \u2192 spin"_s));
        // A Translation built from the "ru" entry stays in scope while retranslate runs and the
        // status and button texts are checked.
        const Translation russian(*WindowLanguage().find(u"ru"));
        m_view->retranslate();
        QVERIFY(status->text().startsWith(u"Скрипт не завершается"_s));
        QCOMPARE(control<QPushButton>(m_view, u"KeyboardReset"_s)->text(), u"Сброс"_s);
    }

    void exportWritesAPng() {
        QTemporaryDir dir;
        AnsweringDialogs dialogs;
        dialogs.saveAnswers = {{true, dir.filePath(u"keys"_s)}};
        // The chosen name has no extension, and the export writes keys.png. The file must match
        // the default render once converted to the file's format.
        QVERIFY(m_view->exportPicture(dialogs));
        QImage written(dir.filePath(u"keys.png"_s), "PNG");
        QVERIFY(!written.isNull());
        QCOMPARE(written, m_view->renderPicture().convertToFormat(written.format()));

        // The answer queue is empty now, so the dialog returns a default choice: export fails and
        // no error is shown.
        QVERIFY(!m_view->exportPicture(dialogs)); // cancelled: nothing written, nothing said
        QVERIFY(dialogs.errors.isEmpty());

        // A path inside a missing folder fails and shows exactly one error.
        dialogs.saveAnswers = {{true, dir.filePath(u"no/such/folder/keys.png"_s)}};
        QVERIFY(!m_view->exportPicture(dialogs));
        QCOMPARE(dialogs.errors.size(), 1);
    }

    // The main window's File menu opens the view of the script area and exports its picture.
    void mainWindowMenu() {
        AnsweringDialogs dialogs;
        // The KeyboardPicture1 action opens a KeyboardView child that already holds MOUSE5 and
        // then picks up MOUSE4 appended to the script area.
        const auto windows = quorbind::testing::openWindows(&dialogs);
        MainWindow *form = windows->mainWindow.get();
        form->scriptArea()->setPlainText(u"bind MOUSE5 \"say_team hold\""_s);
        control<QAction>(form, u"KeyboardPicture1"_s)->trigger();
        KeyboardView *view = control<KeyboardView>(form, u"KeyboardView"_s);
        QVERIFY(view->isVisible());
        QVERIFY(view->simulator().state().binding(u"MOUSE5"));
        form->scriptArea()->appendPlainText(u"bind MOUSE4 +attack"_s);
        QTRY_VERIFY(view->simulator().state().binding(u"MOUSE4"));

        QTemporaryDir dir;
        dialogs.saveAnswers = {{true, dir.filePath(u"mine.png"_s)}};
        // The export action writes the chosen file. Its caption ends in U+2026 because it opens a
        // dialog.
        control<QAction>(form, u"ExportKeyboardPicture1"_s)->trigger();
        QVERIFY(!QImage(dir.filePath(u"mine.png"_s), "PNG").isNull());
        QCOMPARE(control<QAction>(form, u"ExportKeyboardPicture1"_s)->text(),
                 u"Export keyboard picture\u2026"_s);
    }
};

QTEST_MAIN(KeyboardViewTest)
#include "tst_keyboardview.moc"
