/*
 * Tests the main window as the player meets it. It covers the start state, the fixed size, the
 * page order and captions, the key pickers, and the sensitivity bar with its label and number box.
 * It also covers keyboard focus, Tab order, the Enter and Escape default buttons, the Create,
 * Check and Clear buttons, closing, and the marking of a key picked twice. init starts a new
 * program with no dialog answers for each test; the test that needs message boxes restarts it with
 * the dialogs member, which records them. pressKey reports which push buttons a key press clicked,
 * and cleanup puts the default locale back to C because some tests change it.
 */
#include "builder/configbuilder.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "ui/app/aboutwindow.h"
#include "ui/app/application.h"
#include "ui/app/helpwindow.h"
#include "ui/app/keyboardfocus.h"
#include "ui/app/mainwindow.h"
#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestMainWindow : public testing::WindowTest {
    Q_OBJECT
  private:
    // The answers for the tests that need them; the others start the window with none.
    testing::FakeDialogs dialogs;

    // name must be a page's own name, such as TabSheet5: setCurrentWidget works only on a widget
    // that is itself a page.
    void showTab(const QString &name) {
        QTabWidget *pages = form->pages();
        pages->setCurrentWidget(control<QWidget>(name));
    }

    // Names of the buttons that a key press clicked.
    QStringList pressKey(QWidget *target, Qt::Key key) {
        QStringList clicked;
        QList<QMetaObject::Connection> connections;
        // Only push buttons are watched, so a key that toggles a check box or triggers a menu
        // action is not reported.
        const auto buttons = form->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            connections << connect(button, &QPushButton::clicked, this,
                                   [&clicked, button] { clicked << button->objectName(); });
        }
        QTest::keyClick(target, key);
        // The lambdas hold clicked by reference, so every connection is cut before returning;
        // otherwise a later click would write into a list that no longer exists.
        for (const auto &connection : connections)
            disconnect(connection);
        return clicked;
    }

  private Q_SLOTS:
    void init() { startProgram(nullptr); }
    void cleanup() {
        endProgram();
        form = nullptr;
        // Tests such as sensitivityLabelFollowsTheLocale set the default locale, so it is put back
        // here and later tests format numbers the same way.
        QLocale::setDefault(QLocale::c());
    }

    void startState() {
        QCOMPARE(form->objectName(), u"Form1"_s);
        QCOMPARE(form->windowTitle(), u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_s);
        QVERIFY(form->isVisible());
        QCOMPARE(form->pages()->currentWidget()->objectName(), u"TabSheet5"_s);
        QCOMPARE(form->pages()->tabText(form->pages()->currentIndex()), u"Config"_s);
        // Save1 starts disabled, while the other File and Help actions are enabled.
        QVERIFY(!control<QAction>(u"Save1"_s)->isEnabled());
        for (const char16_t *name : {u"Open1", u"SaveAs1", u"Exit1", u"Help2", u"About1"})
            QVERIFY(control<QAction>(QString::fromUtf16(name))->isEnabled());
        QVERIFY(form->scriptArea()->toPlainText().isEmpty());
        QVERIFY(!testing::isRussian(*form));
        // The bar starts at 0 yet the label reads "not set": an untouched bar differs from 0
        // chosen by moving it, which shows "0".
        QCOMPARE(form->sensitivityValue(), 0.0);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_s)->value(), 0);
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), u"not set"_s);
        QVERIFY(control<QRadioButton>(u"RadioButton1"_s)->isChecked());
        QVERIFY(!control<QRadioButton>(u"RadioButton2"_s)->isChecked());
        // Edit1 exists but is hidden within the window.
        QVERIFY(!control<QLineEdit>(u"Edit1"_s)->isVisibleTo(form));
        QVERIFY(windows->helpWindow->isHidden());
        QVERIFY(windows->aboutWindow->isHidden());
    }

    void windowHasFixedSize() {
        // Equal minimum and maximum sizes fix the window; it offers minimizing but not maximizing.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->centralWidget()->size(), QSize(792, 554));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form->pages()->size(), QSize(697, 457));
    }

    void tabsInOrder() {
        // "Chat && other" is in caption notation and reads "Chat & other". Two pages share the
        // caption "Weapons".
        const QStringList captions = {u"Main Controls"_s, u"General Controls"_s, u"Weapons"_s,
                                      u"Weapons"_s,       u"Config"_s,           u"aliases"_s,
                                      u"Cycle aliases"_s, u"Chat && other"_s,    u"Radio"_s};
        QTabWidget *pages = form->pages();
        QCOMPARE(pages->count(), captions.size());
        for (int i = 0; i < pages->count(); ++i) {
            // The pages are TabSheet1 to TabSheet9 in tab order, so index i holds TabSheet(i+1).
            QCOMPARE(pages->widget(i)->objectName(), u"TabSheet"_s + QString::number(i + 1));
            QCOMPARE(pages->tabText(i), captions[i]);
        }
    }

    void everyPickerStartsEmpty() {
        const auto pickers = form->findChildren<KeyPicker *>();
        QCOMPARE(pickers.size(), 103);
        // Every action has its picker, those of later versions too.
        for (const Action action : allActions()) {
            // Each action's picker is found by the picker name that actionControlNames gives. It
            // must hold as many entries as KeyNames(), with the backslash at index 66.
            KeyPicker *picker = control<KeyPicker>(actionControlNames(action).picker.toString());
            QCOMPARE(picker->count(), KeyNames().size());
            QCOMPARE(picker->itemText(66), u"\\"_s);
        }
        // These six pickers have entry counts of their own instead of the key list's.
        const QList<std::pair<QString, int>> options = {{u"ComboPW"_s, 12},   {u"ComboSW"_s, 5},
                                                        {u"ComboPC"_s, 7},    {u"ComboSC"_s, 7},
                                                        {u"ComboArmor"_s, 2}, {u"ComboFlash"_s, 2}};
        for (const auto &[name, entries] : options)
            QCOMPARE(control<KeyPicker>(name)->count(), entries);
        // Every picker starts with no entry and no text, and its open list shows eight rows.
        for (KeyPicker *picker : pickers) {
            QCOMPARE(picker->currentIndex(), -1);
            QCOMPARE(picker->currentText(), QString());
            QCOMPARE(picker->maxVisibleItems(), 8);
        }
    }

    void cycleFieldsStartWithOnlyTheFirstEnabled() {
        for (int i = 1; i <= 12; ++i) {
            auto *field = control<QLineEdit>(u"N"_s + QString::number(i));
            // Only N1 starts enabled, and all twelve start empty.
            QCOMPARE(field->isEnabled(), i == 1);
            QVERIFY(field->text().isEmpty());
        }
    }

    void everyLabelExistsOnce() {
        for (int i = 1; i <= 112; ++i) {
            const QString name = u"Label"_s + QString::number(i);
            // Each of Label1 to Label112 exists exactly once among the form's children, so a
            // lookup by name hits neither a duplicate nor a gap.
            QCOMPARE(form->findChildren<QLabel *>(name).size(), 1);
        }
    }

    // Label texts are compared exactly as stored, trailing blanks and ampersands included. Label29
    // and Label30 are the upper and lower lines of one caption.
    void captionsAsLoaded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("heading") << u"Label1"_s << u"Main Controls"_s;
        QTest::newRow("trailing blank") << u"Label15"_s << u"Move Backward "_s;
        QTest::newRow("ampersand in label") << u"Label19"_s << u"Jump & duck "_s;
        QTest::newRow("blank after ampersand") << u"Label37"_s << u"K& M .45 Tactical "_s;
        QTest::newRow("ampersand between words") << u"Label63"_s << u"Kevlar Vest&Helmet "_s;
        QTest::newRow("two-line label, upper") << u"Label29"_s << u"Rifle - pistol"_s;
        QTest::newRow("two-line label, lower") << u"Label30"_s << u"switch"_s;
        QTest::newRow("second label") << u"Label58"_s << u"Krieg 550 Commando "_s;
        QTest::newRow("sensitivity") << u"Label34"_s << u"Sensitivity "_s;
        QTest::newRow("cycle heading") << u"Label85"_s << u"Cycle names "_s;
        QTest::newRow("field label") << u"Label97"_s << u"Name 12 "_s;
        QTest::newRow("previous value") << u"Label99"_s << u"Previous value "_s;
        QTest::newRow("message") << u"Label110"_s << u"Message text:"_s;
        QTest::newRow("version") << u"Label73"_s << u"v2.04"_s;
        QTest::newRow("header") << u"Label84"_s << u"Quorbind for "_s;
        QTest::newRow("flashlight") << u"Label108"_s << u"FlashLight on/off"_s;
    }
    void captionsAsLoaded() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(control<QLabel>(name)->text(), shown);
    }

    // Buttons, check boxes and radio buttons are read through QAbstractButton in caption notation:
    // bbClose holds "&Close", which underlines C and shows "Close".
    void buttonAndBoxCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("close kind") << u"bbClose"_s << u"&Close"_s;
        QTest::newRow("language") << u"bbLang"_s << u"Language"_s;
        QTest::newRow("clear all") << u"BitBtn1"_s << u"Clear all"_s;
        QTest::newRow("about") << u"Button1"_s << u"About"_s;
        QTest::newRow("create") << u"bbCompile"_s << u"Create"_s;
        QTest::newRow("generate bind") << u"bbGen"_s << u"Generate bind"_s;
        QTest::newRow("generate") << u"bbNames"_s << u"Generate"_s;
        QTest::newRow("check box") << u"cbMission"_s << u"Mission briefing "_s;
        QTest::newRow("defusal kit") << u"CheckDK"_s << u"Defusal kit"_s;
        QTest::newRow("radio") << u"RadioButton1"_s << u"Names "_s;
    }
    void buttonAndBoxCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(control<QAbstractButton>(name)->text(), caption);
    }

    void groupBoxTitles() {
        QCOMPARE(control<QGroupBox>(u"GroupBox1"_s)->title(), u"Buy buttons"_s);
        QCOMPARE(control<QGroupBox>(u"GroupBox4"_s)->title(), u"Pistols "_s);
        QCOMPARE(control<QGroupBox>(u"GroupBox11"_s)->title(), u"Names "_s);
        QCOMPARE(control<QGroupBox>(u"GroupBox13"_s)->title(), u"Other"_s);
    }

    // Nine buttons carry an icon for their kind and the language button has none; QVERIFY2 names
    // the button that lacks one.
    void buttonsCarryTheirKindsGlyph() {
        for (const char16_t *name : {u"bbClose", u"BitBtn1", u"bbCompile", u"bbClear", u"bbAlias",
                                     u"bbGen", u"bbErase", u"bbNames", u"bbSay"})
            QVERIFY2(!control<QPushButton>(QString::fromUtf16(name))->icon().isNull(),
                     qPrintable(QString::fromUtf16(name)));
        QVERIFY(control<QPushButton>(u"bbLang"_s)->icon().isNull());
    }

    // position is the bar's value in tenths. The label shows position/10 in the default locale,
    // and sensitivityValue() returns the same number. 25 gives 2.5, shown as "2,5" in de_DE and
    // "2.5" in en_US. Whole numbers drop the decimals, so 30 in ru_RU shows "3".
    void sensitivityLabelFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << u"de_DE"_s << 25 << u"2,5"_s << 2.5;
        QTest::newRow("point") << u"en_US"_s << 25 << u"2.5"_s << 2.5;
        QTest::newRow("whole, comma") << u"ru_RU"_s << 30 << u"3"_s << 3.0;
        QTest::newRow("whole, point") << u"en_US"_s << 300 << u"30"_s << 30.0;
        QTest::newRow("one tenth") << u"en_US"_s << 1 << u"0.1"_s << 0.1;
        QTest::newRow("three tenths") << u"de_DE"_s << 3 << u"0,3"_s << 0.3;
        QTest::newRow("back to nought") << u"en_US"_s << 0 << u"0"_s << 0.0;
    }
    void sensitivityLabelFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        auto *scrollBar = control<QScrollBar>(u"ScrollBar1"_s);
        // The bar is first put elsewhere (7 when the target is 0, 0 otherwise), so
        // setValue(position) is a real move, since a slider set to its current value reports no
        // change. A move to 0 shows "0", not "not set".
        scrollBar->setValue(position == 0 ? 7 : 0);
        scrollBar->setValue(position);
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), shown);
        QCOMPARE(form->sensitivityValue(), value);
    }

    // Never moved, the bar sets nothing: the game keeps the player's own sensitivity.
    void sensitivityNeverMovedWritesNoLine() {
        // Create with the bar untouched writes no sensitivity line, though a name line is still
        // written.
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        const QString script = form->scriptArea()->toPlainText();
        QVERIFY(!script.contains(u"sensitivity"_s));
        QVERIFY(script.contains(u"name \"Vurudu Anonymous\""_s));
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), u"not set"_s);
        // The "not set" text follows the language both ways.
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), u"не задана"_s);
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), u"not set"_s);
    }

    // Moved anywhere, 0 included, the line is written; the arrow keys move the bar.
    void sensitivityMovedByKeysIsWritten_data() {
        // keys go to the focused bar, and line is the exact script line expected. At the minimum,
        // Left leaves the value at 0 but still counts as a move, so "0" is written. Three Rights
        // step 0.1 each to 0.3.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("line");
        QTest::newRow("left at 0 chooses 0") << QList<int>{Qt::Key_Left} << u"sensitivity \"0\""_s;
        QTest::newRow("right three times")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << u"sensitivity \"0.3\""_s;
        QTest::newRow("there and back")
            << QList<int>{Qt::Key_Right, Qt::Key_Left} << u"sensitivity \"0\""_s;
    }
    void sensitivityMovedByKeysIsWritten() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, line);
        showTab(u"TabSheet2"_s);
        auto *bar = control<QScrollBar>(u"ScrollBar1"_s);
        // Tab reaches the bar: the chain is walked from the name field.
        QWidget *focus = control<QWidget>(u"Edit2"_s);
        focus->setFocus();
        // Tab is pressed at most 40 times from Edit2; if the bar is never reached, the QCOMPARE
        // after the loop fails instead of the loop running on.
        for (int step = 0; step < 40 && QApplication::focusWidget() != bar; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar);
        for (const int key : keys)
            QTest::keyClick(bar, Qt::Key(key));
        // Create is pressed on the Config page, and the script is split into lines so the expected
        // line must match one whole line.
        showTab(u"TabSheet5"_s);
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        QVERIFY2(form->scriptArea()->toPlainText().split(u'\n').contains(line),
                 qPrintable(form->scriptArea()->toPlainText()));
    }

    // Typed into the number box, the sensitivity moves the bar, and "Create" writes the line
    // that moving the bar there writes.
    void sensitivityTypedAsANumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("two and a half") << 2.5 << u"sensitivity \"2.5\""_s;
        QTest::newRow("nought") << 0.0 << u"sensitivity \"0\""_s;
        QTest::newRow("highest") << 30.0 << u"sensitivity \"30\""_s;
    }
    void sensitivityTypedAsANumber() {
        QFETCH(double, value);
        QFETCH(QString, line);
        showTab(u"TabSheet2"_s);
        auto *box = control<QDoubleSpinBox>(u"SensitivityValue"_s);
        auto *bar = control<QScrollBar>(u"ScrollBar1"_s);
        box->setFocus();
        box->selectAll();
        // The number is typed as the box's locale writes it with one decimal ("2.5" or "2,5"),
        // over the selected text so it replaces the old value. The bar follows at ten times the
        // value, rounded, so 2.5 gives 25.
        QTest::keyClicks(box, box->locale().toString(value, 'f', 1));
        QCOMPARE(bar->value(), qRound(value * 10));
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        const QString typed = form->scriptArea()->toPlainText();
        QVERIFY2(typed.split(u'\n').contains(line), qPrintable(typed));

        // A new program gives an empty script area and an unmoved bar before the bar is moved to
        // the same place.
        endProgram();
        startProgram(nullptr);
        // Moved there: from elsewhere, since a bar set to where it stands has not moved.
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(value == 0 ? 1 : 0);
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(qRound(value * 10));
        QCOMPARE(control<QDoubleSpinBox>(u"SensitivityValue"_s)->value(), value);
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        // Typing and moving give the same whole script, not just the same sensitivity line.
        QCOMPARE(form->scriptArea()->toPlainText(), typed);
    }

    // The box's lowest step is the bar never moved: "not set", and no line.
    void sensitivityBoxStepsBackToNotSet() {
        showTab(u"TabSheet2"_s);
        auto *box = control<QDoubleSpinBox>(u"SensitivityValue"_s);
        QCOMPARE(box->text(), u"not set"_s);
        // At one tenth the box shows 0.1. One Down step takes the bar to 0, and a second reaches
        // the box's bottom step, which reads "not set", writes no line and is translated with the
        // window.
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(1);
        QCOMPARE(box->value(), 0.1);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_s)->value(), 0);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), u"not set"_s);
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        QVERIFY(!form->scriptArea()->toPlainText().contains(u"sensitivity"_s));
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QCOMPARE(box->text(), u"не задана"_s);
    }

    // The first Enter of a new window runs no command: the focus starts in the shown tab.
    void firstFocusIsInTheShownTab() {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY(form->pages()->currentWidget()->isAncestorOf(focused));
        QVERIFY(focused != control<QWidget>(u"bbClose"_s));
        // Return where focus starts must not close the window: the first focused control is inside
        // the shown page and is not bbClose.
        QTest::keyClick(focused, Qt::Key_Return);
        QVERIFY(form->isVisible());
    }

    void firstFocusIsTheFirstPickerOfTheShownTab() {
        // The program from init is ended and the windows are built here, so TabSheet1 can be put
        // in front before focusFirstControl runs.
        endProgram();
        // A window started with another tab in front.
        windows = createWindows(nullptr);
        form = windows->mainWindow.get();
        form->pages()->setCurrentWidget(control<QWidget>(u"TabSheet1"_s));
        focusFirstControl(form->pages());
        // The window is activated and waited for, since focusWidget() reports focus only inside
        // the active window.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(u"ComboSlot1"_s));
    }

    void tabLeavesTheScriptArea() {
        QPlainTextEdit *area = form->scriptArea();
        area->setPlainText(u"bind w +forward"_s);
        area->setFocus();
        // Tab moves focus out of the script area instead of putting a tab character into the text.
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(area->toPlainText(), u"bind w +forward"_s);
        QVERIFY(QApplication::focusWidget() != area);
        // Ctrl+Tab still goes to the next tab.
        area->setFocus();
        const int shown = form->pages()->currentIndex();
        QTest::keyClick(area, Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab goes to the next page and wraps after the last: from Config at index 4 it goes
        // to 5.
        QCOMPARE(form->pages()->currentIndex(), (shown + 1) % form->pages()->count());
        QCOMPARE(area->toPlainText(), u"bind w +forward"_s);
    }

    // Tab goes as the screen reads: the script, the buttons beside it from the top, the findings
    // under it, the button under them, down the panel at the right, the status bar, and round
    // by the tab strip.
    void tabFollowsTheScreen_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("order");
        // The shared tail of the order: the right panel's buttons, the encoding button, the tab
        // strip (qt_tabwidget_tabbar, QTabWidget's own tab bar), then round to CompileWnd.
        const QStringList panel = {u"bbLang"_s,    u"bbClose"_s,        u"BitBtn1"_s,
                                   u"Button1"_s,   u"EncodingButton"_s, u"qt_tabwidget_tabbar"_s,
                                   u"CompileWnd"_s};
        QTest::newRow("script alone")
            << QString()
            << QStringList{u"bbCompile"_s, u"bbRead"_s, u"bbClear"_s, u"bbCheck"_s, u"bbAlias"_s} +
                   panel;
        // A script that Check reports on makes CheckResults visible, and it then joins the order
        // between bbCheck and bbAlias.
        QTest::newRow("findings under the script")
            << u"bind w +forwrd"_s
            << QStringList{u"bbCompile"_s, u"bbRead"_s,       u"bbClear"_s,
                           u"bbCheck"_s,   u"CheckResults"_s, u"bbAlias"_s} +
                   panel;
    }
    void tabFollowsTheScreen() {
        QFETCH(QString, script);
        QFETCH(QStringList, order);
        showTab(u"TabSheet5"_s);
        QPlainTextEdit *area = form->scriptArea();
        if (!script.isEmpty()) {
            area->setPlainText(script);
            QTest::mouseClick(control<QPushButton>(u"bbCheck"_s), Qt::LeftButton);
            QVERIFY(control<QWidget>(u"CheckResults"_s)->isVisible());
        }
        area->setFocus();
        QStringList walked;
        // Tab is pressed once per expected name, always on whatever holds focus, and each focus is
        // recorded, so the two lists end the same length.
        while (walked.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order);
    }

    // Text in a picker that names no key stops Create and Check, naming the picker.
    void unknownKeyTextStopsCreateAndCheck() {
        // Restarted with dialogs, so message boxes are recorded in dialogs.messages instead of
        // being shown.
        endProgram();
        startProgram(&dialogs);
        showTab(u"TabSheet1"_s);
        auto *jump = control<KeyPicker>(u"ComboJump"_s);
        jump->setFocus();
        QTest::keyClicks(jump, u"zz"_s);
        showTab(u"TabSheet5"_s);
        // Create writes nothing. Its one message quotes the typed text and names the action, and
        // focus goes back to the offending picker.
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        QVERIFY(form->scriptArea()->toPlainText().isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains(u"\"zz\""_s));
        QVERIFY(dialogs.messages[0].text.contains(u"Jump"_s));
        QCOMPARE(QApplication::focusWidget(), jump);

        form->scriptArea()->setPlainText(u"bind w +forward"_s);
        // The picker took focus, so the Config page is brought to the front again before Check.
        showTab(u"TabSheet5"_s);
        QTest::mouseClick(control<QPushButton>(u"bbCheck"_s), Qt::LeftButton);
        // Check is refused too: a second message, and no findings shown.
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(!control<QWidget>(u"CheckResults"_s)->isVisible());

        // Cleared, the picker is no longer in the way.
        jump->lineEdit()->selectAll();
        // Select all plus Backspace empties the picker as a player would.
        QTest::keyClick(jump, Qt::Key_Backspace);
        QTest::mouseClick(control<QPushButton>(u"bbCheck"_s), Qt::LeftButton);
        // No new message this time, and the findings appear.
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(control<QWidget>(u"CheckResults"_s)->isVisible());
        endProgram();
        startProgram(nullptr);
    }

    void scrollBarStepsByOne() {
        showTab(u"TabSheet2"_s);
        auto *scrollBar = control<QScrollBar>(u"ScrollBar1"_s);
        QCOMPARE(scrollBar->minimum(), 0);
        QCOMPARE(scrollBar->maximum(), 300);
        // The range is 0 to 300 tenths, which is up to 30. A page step moves no further than a
        // single step, so the bar goes 0, 1, 2 and the label reads 0.2.
        scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(scrollBar->value(), 1);
        scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(scrollBar->value(), 2);
        QCOMPARE(control<QLabel>(u"Label112"_s)->text(), u"0.2"_s);
    }

    // Controls are set by typing or by index, with ticks, bar and name besides. The script Create
    // writes is then compared with what buildConfig makes of the Settings those controls should
    // produce.
    void createAppendsTheBuildersScript() {
        showTab(u"TabSheet1"_s);
        // Typed text is matched to a key name, so "mouse1" ends up as MOUSE1 in the expected keys.
        QTest::keyClicks(control<KeyPicker>(u"ComboSlot1"_s), u"1"_s);
        QTest::keyClicks(control<KeyPicker>(u"ComboForward"_s), u"w"_s);
        QTest::keyClicks(control<KeyPicker>(u"ComboAt"_s), u"mouse1"_s);
        // Indices 66, 22 and 5 are expected to be the keys \, ` and 6, as the expected Settings
        // list them.
        control<KeyPicker>(u"ComboP13"_s)->setCurrentIndex(66);
        control<KeyPicker>(u"ComboHE"_s)->setCurrentIndex(22);
        control<KeyPicker>(u"ComboMsgKey"_s)->setCurrentIndex(5);
        control<QCheckBox>(u"cbHelp"_s)->setChecked(true);
        control<QCheckBox>(u"cbCross"_s)->setChecked(true);
        control<QCheckBox>(u"CheckHE"_s)->setChecked(true);
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(25);
        // The name keeps its blanks, and expected.playerName holds it unchanged.
        control<QLineEdit>(u"Edit2"_s)->setText(u" Игрок "_s);

        Settings expected;
        expected.keys = {{Action::Slot1, u"1"_s},        {Action::Forward, u"w"_s},
                         {Action::Attack, u"MOUSE1"_s},  {Action::BuyNightHawk, u"\\"_s},
                         {Action::BuyHeGrenade, u"`"_s}, {Action::ChatMessageKey, u"6"_s}};
        expected.ticked = {InfoOption::AutoHelp, InfoOption::ObserverCrosshair};
        // The bar at 25 is 25 tenths.
        expected.sensitivityTenths = 25;
        expected.playerName = u" Игрок "_s;
        const QStringList lines = buildConfig(expected);

        form->scriptArea()->setPlainText(u"// mine"_s);
        showTab(u"TabSheet5"_s);
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        // Text already in the area stays. Create adds a newline after it, then the lines joined by
        // newlines, then a final newline.
        QCOMPARE(form->scriptArea()->toPlainText(), u"// mine\n"_s + lines.join(u'\n') + u'\n');
        // Focus ends in the script area, and no busy cursor is left set.
        QCOMPARE(QApplication::focusWidget(), form->scriptArea());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // A second press appends the same script again after the first.
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        QCOMPARE(form->scriptArea()->toPlainText(),
                 u"// mine\n"_s + lines.join(u'\n') + u'\n' + lines.join(u'\n') + u'\n');
    }

    void createWithNothingSetWritesTheBareScript() {
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_s), Qt::LeftButton);
        // With nothing set, Create writes what buildConfig makes of default Settings, plus a final
        // newline.
        QCOMPARE(form->scriptArea()->toPlainText(), buildConfig(Settings{}).join(u'\n') + u'\n');
    }

    void clearEmptiesTheScript() {
        form->scriptArea()->setPlainText(u"bind w +forward"_s);
        QTest::mouseClick(control<QPushButton>(u"bbClear"_s), Qt::LeftButton);
        QVERIFY(form->scriptArea()->toPlainText().isEmpty());
    }

    // key is held as an int key code, and an empty clicked means no push button may be clicked.
    // Enter runs the page's default button: bbCompile on Config, bbGen on aliases, bbSay on chat,
    // and none on the key pages; keypad Enter acts the same. Escape runs Clear all everywhere but
    // the two text areas, and a focused button takes Enter itself.
    void enterAndEscape_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clicked");
        const int enter = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        QTest::newRow("Config, tab strip, Enter")
            << u"TabSheet5"_s << u"tabs"_s << enter << u"bbCompile"_s;
        QTest::newRow("Config, keypad Enter")
            << u"TabSheet5"_s << u"tabs"_s << int(Qt::Key_Enter) << u"bbCompile"_s;
        QTest::newRow("Config, tab strip, Esc")
            << u"TabSheet5"_s << u"tabs"_s << esc << u"BitBtn1"_s;
        QTest::newRow("Config, text area, Enter")
            << u"TabSheet5"_s << u"CompileWnd"_s << enter << QString();
        QTest::newRow("Config, text area, Esc")
            << u"TabSheet5"_s << u"CompileWnd"_s << esc << QString();
        QTest::newRow("Config, focused button, Enter")
            << u"TabSheet5"_s << u"bbClear"_s << enter << u"bbClear"_s;
        QTest::newRow("Config, focused button, Esc")
            << u"TabSheet5"_s << u"bbCompile"_s << esc << u"BitBtn1"_s;
        QTest::newRow("aliases, alias name, Enter")
            << u"TabSheet6"_s << u"AlName"_s << enter << u"bbGen"_s;
        QTest::newRow("aliases, option picker, Enter")
            << u"TabSheet6"_s << u"ComboPW"_s << enter << u"bbGen"_s;
        QTest::newRow("aliases, scratch area, Esc")
            << u"TabSheet6"_s << u"AliasWnd"_s << esc << QString();
        QTest::newRow("aliases, focused abort button, Enter")
            << u"TabSheet6"_s << u"bbErase"_s << enter << u"bbErase"_s;
        QTest::newRow("chat, message, Enter")
            << u"TabSheet8"_s << u"MsgText"_s << enter << u"bbSay"_s;
        QTest::newRow("chat, check box, Enter")
            << u"TabSheet8"_s << u"CheckTeam"_s << enter << u"bbSay"_s;
        QTest::newRow("main, picker, Enter")
            << u"TabSheet1"_s << u"ComboSlot1"_s << enter << QString();
        QTest::newRow("main, picker, Esc")
            << u"TabSheet1"_s << u"ComboSlot1"_s << esc << u"BitBtn1"_s;
        QTest::newRow("general, name, Esc") << u"TabSheet2"_s << u"Edit2"_s << esc << u"BitBtn1"_s;
        QTest::newRow("general, scroll bar, Enter")
            << u"TabSheet2"_s << u"ScrollBar1"_s << enter << QString();
        QTest::newRow("weapons, check box, Esc")
            << u"TabSheet3"_s << u"cbHelp"_s << esc << u"BitBtn1"_s;
        QTest::newRow("cycle, field, Enter") << u"TabSheet7"_s << u"N1"_s << enter << QString();
        QTest::newRow("cycle, radio button, Esc")
            << u"TabSheet7"_s << u"RadioButton1"_s << esc << u"BitBtn1"_s;
        QTest::newRow("panel, About button, Enter")
            << u"TabSheet1"_s << u"Button1"_s << enter << u"Button1"_s;
    }
    void enterAndEscape() {
        QFETCH(QString, tab);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, clicked);
        showTab(tab);
        // "tabs" stands for the tab strip, which has no name in the data.
        QWidget *target = focus == u"tabs"_s ? form->pages()->tabBar() : control<QWidget>(focus);
        target->setFocus();
        // Focus must really be on the target, or the key would go to another control.
        QCOMPARE(QApplication::focusWidget(), target);
        const QStringList pressed = pressKey(target, Qt::Key(key));
        // The key clicks exactly the expected button once, or nothing at all.
        QCOMPARE(pressed, clicked.isEmpty() ? QStringList() : QStringList{clicked});
    }

    void enterInTheScriptStartsANewLine() {
        QPlainTextEdit *area = form->scriptArea();
        area->setPlainText(u"ab"_s);
        area->setFocus();
        // The cursor is at the end, so Return appends a newline instead of splitting the text.
        area->moveCursor(QTextCursor::End);
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(area->toPlainText(), u"ab\n"_s);
    }

    // Enter in an open list picks the highlighted entry and Escape only closes the list; either
    // way the list closes and no push button is clicked, so neither Generate nor Clear all runs.
    void anOpenListTakesEnterAndEsc_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Enter chooses the entry") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc only closes the list") << int(Qt::Key_Escape) << false;
    }
    void anOpenListTakesEnterAndEsc() {
        QFETCH(int, key);
        QFETCH(bool, chosen);
        showTab(u"TabSheet6"_s);
        auto *picker = control<KeyPicker>(u"ComboPW"_s);
        picker->setFocus();
        picker->showPopup();
        QVERIFY(QApplication::activePopupWidget());
        // Down highlights an entry. While the list is open the keys go to its view, which holds
        // the keyboard.
        QTest::keyClick(picker->view(), Qt::Key_Down);
        const QStringList pressed = pressKey(picker->view(), Qt::Key(key));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(picker->currentIndex() >= 0, chosen);
        QCOMPARE(pressed, QStringList());
    }

    void exitAndCloseEndTheWindow_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("File, Exit") << true;
        QTest::newRow("Close button") << false;
    }
    void exitAndCloseEndTheWindow() {
        QFETCH(bool, fromMenu);
        // Unsaved text in the script area does not stop File, Exit or the Close button from hiding
        // the window.
        form->scriptArea()->setPlainText(u"unsaved"_s);
        if (fromMenu)
            control<QAction>(u"Exit1"_s)->trigger();
        else
            QTest::mouseClick(control<QPushButton>(u"bbClose"_s), Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void secondaryWindowsDoNotKeepTheProgramRunning() {
        // Only the main window has WA_QuitOnClose, so closing it can end the program, while the
        // help and about windows cannot keep it running.
        QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!windows->helpWindow->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!windows->aboutWindow->testAttribute(Qt::WA_QuitOnClose));
    }

    // A key picked for two actions shows on both pickers as it is picked, each naming the
    // other action in the window's language; no longer once one of them takes another key.
    void keyPickedTwiceIsMarkedOnBoth() {
        auto *forward = control<KeyPicker>(u"ComboForward"_s);
        auto *slot1 = control<KeyPicker>(u"ComboSlot1"_s);
        // pick walks up from the picker to the widget the tab widget knows as a page and shows it,
        // then types over the picker's selected text.
        const auto pick = [this](KeyPicker *picker, const QString &typed) {
            for (QWidget *page = picker; page; page = page->parentWidget()) {
                if (form->pages()->indexOf(page) >= 0)
                    form->pages()->setCurrentWidget(page);
            }
            picker->setFocus();
            picker->lineEdit()->selectAll();
            QTest::keyClicks(picker, typed);
        };
        pick(forward, u"F2"_s);
        // One picker with F2 is no clash, so it has no tooltip.
        QCOMPARE(forward->keyValue(), u"F2"_s);
        QVERIFY(forward->lineEdit()->toolTip().isEmpty());
        // Typed in lower case, the key still becomes F2, so the two pickers now clash.
        pick(slot1, u"f2"_s);
        QCOMPARE(slot1->keyValue(), u"F2"_s);
        // The captions are those of the labels beside the two pickers, trimmed of their trailing
        // blanks.
        const QString forwardCaption = control<QLabel>(u"Label14"_s)->text().trimmed();
        const QString slotCaption = control<QLabel>(u"Label3"_s)->text().trimmed();
        QVERIFY2(forward->lineEdit()->toolTip().contains(slotCaption),
                 qPrintable(forward->lineEdit()->toolTip()));
        QVERIFY2(slot1->lineEdit()->toolTip().contains(forwardCaption),
                 qPrintable(slot1->lineEdit()->toolTip()));
        // The clash also changes the edit's background colour, compared here with ComboBack, which
        // has no clash.
        QVERIFY(forward->lineEdit()->palette().color(QPalette::Base) !=
                control<KeyPicker>(u"ComboBack"_s)->lineEdit()->palette().color(QPalette::Base));

        // After the language switch, the tooltip names the other action by its Russian caption.
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        const QString russianSlot = control<QLabel>(u"Label3"_s)->text().trimmed();
        QVERIFY(russianSlot != slotCaption);
        QVERIFY2(forward->lineEdit()->toolTip().contains(russianSlot),
                 qPrintable(forward->lineEdit()->toolTip()));

        // Giving Slot1 another key ends the clash: both tooltips clear and the colour returns to
        // that of an unclashed picker.
        pick(slot1, u"F3"_s);
        QVERIFY(forward->lineEdit()->toolTip().isEmpty());
        QVERIFY(slot1->lineEdit()->toolTip().isEmpty());
        QCOMPARE(forward->lineEdit()->palette().color(QPalette::Base),
                 control<KeyPicker>(u"ComboBack"_s)->lineEdit()->palette().color(QPalette::Base));
    }
};

// QTEST_MAIN builds the application and runs the private slots as tests between init and cleanup;
// the moc include below supplies Q_OBJECT's meta-object code.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
