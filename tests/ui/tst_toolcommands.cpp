#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/keypicker.h"
#include "ui/tform1.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

using namespace quorbind;

namespace {

// Answers every message box with OK and keeps what it was shown, with the script as it stood
// at that moment (a success message must come after the lines are in).
class FakeDialogs : public Dialogs {
  public:
    struct Shown {
        QWidget *parent;
        QString text;
        QString scriptAtThatMoment;
    };
    QList<Shown> messages;
    QList<QString> errors;
    QPlainTextEdit *script = nullptr;

    void showMessage(QWidget *parent, const QString &text) override {
        messages << Shown{parent, text, script ? script->toPlainText() : QString()};
    }
    void showError(QWidget *, const QString &text) override { errors << text; }
    FileChoice openFile(QWidget *, const QString &, const QString &) override { return {}; }
    FileChoice saveFile(QWidget *, const QString &) override { return {}; }
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Cancel; }
};

QString lines(const QStringList &list) {
    return list.isEmpty() ? QString() : list.join(u'\n') + u'\n';
}

} // namespace

class TestToolCommands : public QObject {
    Q_OBJECT
  private:
    FakeDialogs dialogs;
    std::unique_ptr<ProgramWindows> windows;
    TForm1 *form = nullptr;

    template <typename T> T *control(const QString &name) const {
        return testing::control<T>(form, name);
    }
    QLineEdit *field(int number) const {
        return control<QLineEdit>(u"N"_qs + QString::number(number));
    }
    QPlainTextEdit *aliasWnd() const { return control<QPlainTextEdit>(u"AliasWnd"_qs); }
    QPlainTextEdit *script() const { return control<QPlainTextEdit>(u"CompileWnd"_qs); }

    void showTab(const QString &name) {
        form->PageControl1()->setCurrentWidget(control<QWidget>(name));
    }
    void click(const QString &button) {
        auto *target = control<QAbstractButton>(button);
        // A check box stretched across its column takes clicks on its box and caption only.
        QPoint where;
        if (auto *box = qobject_cast<QCheckBox *>(target)) {
            QStyleOptionButton option;
            option.initFrom(box);
            where =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
    }

    // Types text as key presses; QTest::keyClicks cannot send letters outside Latin-1.
    static void type(QWidget *target, const QString &text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(target, QString(c));
            } else {
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    // Selects a picker's entry by typing the beginning of it, as a user does.
    void pick(const QString &picker, const QString &typed) {
        auto *box = control<KeyPicker>(picker);
        box->setFocus();
        QTest::keyClicks(box, typed);
        QVERIFY2(box->currentIndex() >= 0, qPrintable(picker + u" <- "_qs + typed));
    }
    void erase(QLineEdit *edit) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // Fills N1 onwards, one field after the other, as the chain enables them.
    void fillCycle(const QStringList &values) {
        for (int i = 0; i < values.size(); ++i) {
            QLineEdit *edit = field(i + 1);
            QVERIFY2(edit->isEnabled(), qPrintable(edit->objectName()));
            edit->setFocus();
            type(edit, values[i]);
            QCOMPARE(edit->text(), values[i]);
        }
    }

  private Q_SLOTS:
    void init() {
        dialogs = FakeDialogs();
        windows = testing::openWindows(&dialogs);
        form = windows->Form1.get();
        dialogs.script = form->CompileWnd();
    }
    void cleanup() {
        windows.reset();
        form = nullptr;
    }

    // ---- aliases tab ----

    void generateBind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("picks"); // "picker=typed"
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("rifle, full clips, helmet, two flashbangs, HE")
            << u"buyak"_qs
            << QStringList{u"ComboPW=ak"_qs, u"ComboPC=full"_qs, u"ComboArmor=kevlar vest "_qs,
                           u"ComboFlash=2"_qs}
            << QStringList{u"CheckHE"_qs} << u"f5"_qs
            << QStringList{u"alias \"buyak\" \"buy;m4;m1;m3;buy;m6;buyequip;m2;buyequip;m3;m3;"
                           u"buyequip;m4\""_qs,
                           u"bind \"F5\" \"buyak\""_qs};
        QTest::newRow("both weapons, secondary clips, every check box")
            << u"all"_qs
            << QStringList{u"ComboPW=m3"_qs, u"ComboSW=usp"_qs, u"ComboSC=1"_qs,
                           u"ComboArmor=kevlar vest"_qs, u"ComboFlash=1"_qs}
            << QStringList{u"CheckHE"_qs, u"CheckSG"_qs, u"CheckDK"_qs, u"CheckNVG"_qs}
            << u"kp_ins"_qs
            << QStringList{u"alias \"all\" \"buy;m2;m1;buy;m1;m1;buyammo2;buyequip;m1;buyequip;"
                           u"m3;buyequip;m4;buyequip;m5;buyequip;m6;buyequip;m7\""_qs,
                           u"bind \"KP_INS\" \"all\""_qs};
        QTest::newRow("secondary weapon and primary clips")
            << u"pistol"_qs << QStringList{u"ComboSW=glock"_qs, u"ComboPC=3"_qs} << QStringList()
            << u"x"_qs
            << QStringList{u"alias \"pistol\" \"buy;m1;m2;buyammo1;buyammo1;buyammo1\""_qs,
                           u"bind \"x\" \"pistol\""_qs};
        QTest::newRow("secondary clips alone lead with the separator")
            << u"c2"_qs << QStringList{u"ComboSC=6"_qs} << QStringList() << u"j"_qs
            << QStringList{u"alias \"c2\" \";buyammo2;buyammo2;buyammo2;buyammo2;buyammo2;"
                           u"buyammo2\""_qs,
                           u"bind \"j\" \"c2\""_qs};
        QTest::newRow("name and key only, quote and ; kept")
            << u"a;\"b"_qs << QStringList() << QStringList() << u"mouse2"_qs
            << QStringList{u"alias \"a;\"b\" \"\""_qs, u"bind \"MOUSE2\" \"a;\"b\""_qs};
    }
    void generateBind() {
        QFETCH(QString, name);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, ticked);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        showTab(u"TabSheet6"_qs);
        aliasWnd()->setPlainText(u"kept"_qs);
        QTest::keyClicks(control<QLineEdit>(u"AlName"_qs), name);
        for (const QString &entry : picks) {
            const QStringList parts = entry.split(u'=');
            pick(parts[0], parts[1]);
        }
        for (const QString &box : ticked)
            click(box);
        pick(u"ComboAB"_qs, key);

        click(u"bbGen"_qs);
        QCOMPARE(aliasWnd()->toPlainText(), u"kept\n"_qs + lines(expected));
        // Nothing is merged or replaced: a second click writes the same two lines again.
        click(u"bbGen"_qs);
        QCOMPARE(aliasWnd()->toPlainText(), u"kept\n"_qs + lines(expected + expected));
        QVERIFY(script()->toPlainText().isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void generateBindRefusesSilently_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("no name") << QString() << u"f5"_qs;
        QTest::newRow("two words") << u"buy ak"_qs << u"f5"_qs;
        QTest::newRow("slash") << u"buy/ak"_qs << u"f5"_qs;
        QTest::newRow("no key") << u"buyak"_qs << QString();
        QTest::newRow("typed key that is no key name") << u"buyak"_qs << u"zz"_qs;
    }
    void generateBindRefusesSilently() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        showTab(u"TabSheet6"_qs);
        aliasWnd()->setPlainText(u"alias \"x\" \"buy;m2;m1\"\nbind \"x\" \"x\"\n"_qs);
        const QString before = aliasWnd()->toPlainText();
        QTest::keyClicks(control<QLineEdit>(u"AlName"_qs), name);
        pick(u"ComboPW"_qs, u"awp"_qs);
        control<KeyPicker>(u"ComboAB"_qs)->setFocus();
        QTest::keyClicks(control<KeyPicker>(u"ComboAB"_qs), key);
        click(u"bbGen"_qs);
        QCOMPARE(aliasWnd()->toPlainText(), before);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void clearFieldEmptiesTheScratchAreaOnly() {
        showTab(u"TabSheet6"_qs);
        QTest::keyClicks(control<QLineEdit>(u"AlName"_qs), u"buy"_qs);
        pick(u"ComboPW"_qs, u"scout"_qs);
        pick(u"ComboAB"_qs, u"f6"_qs);
        click(u"bbGen"_qs);
        QVERIFY(!aliasWnd()->toPlainText().isEmpty());
        script()->setPlainText(u"bind w +forward"_qs);

        click(u"bbErase"_qs);
        QVERIFY(aliasWnd()->toPlainText().isEmpty());
        QCOMPARE(control<QLineEdit>(u"AlName"_qs)->text(), u"buy"_qs);
        QCOMPARE(control<KeyPicker>(u"ComboPW"_qs)->currentIndex(), 8);
        QCOMPARE(control<KeyPicker>(u"ComboAB"_qs)->keyValue(), u"F6"_qs);
        QCOMPARE(script()->toPlainText(), u"bind w +forward"_qs);
        click(u"bbErase"_qs);
        QVERIFY(aliasWnd()->toPlainText().isEmpty());
    }

    void insertAliasAppendsTheEightLinesOnEveryClick() {
        QStringList eight;
        for (int n = 1; n <= 8; ++n) {
            eight << u"alias m%1 \"menuselect %1\""_qs.arg(n);
        }
        script()->setPlainText(u"bind w +forward"_qs);
        click(u"bbAlias"_qs);
        click(u"bbAlias"_qs);
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_qs + lines(eight + eight));
        QCOMPARE(script()->document()->blockCount(), 1 + 16 + 1);
    }

    // Enter in a field reaches its tab's default button through the window.
    void enterRunsTheTabsCommand() {
        showTab(u"TabSheet6"_qs);
        pick(u"ComboAB"_qs, u"f7"_qs);
        auto *name = control<QLineEdit>(u"AlName"_qs);
        name->setFocus();
        QTest::keyClicks(name, u"nades"_qs);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(aliasWnd()->toPlainText(),
                 lines({u"alias \"nades\" \"\""_qs, u"bind \"F7\" \"nades\""_qs}));

        showTab(u"TabSheet8"_qs);
        pick(u"ComboMsgKey"_qs, u"f8"_qs);
        auto *message = control<QLineEdit>(u"MsgText"_qs);
        message->setFocus();
        QTest::keyClicks(message, u"gg"_qs);
        QTest::keyClick(message, Qt::Key_Return);
        QCOMPARE(script()->toPlainText(), lines({u"bind \"F8\" \"say gg\""_qs}));
    }

    // The file commands learn of a changed script from the text area's own signals, so every
    // generator must reach them as typing would.
    void generatorsMarkTheScriptChanged_data() {
        QTest::addColumn<QString>("tool");
        QTest::newRow("Insert alias") << u"bbAlias"_qs;
        QTest::newRow("Insert script") << u"bbSay"_qs;
        QTest::newRow("Generate cycle") << u"bbNames"_qs;
    }
    void generatorsMarkTheScriptChanged() {
        QFETCH(QString, tool);
        if (tool == u"bbSay"_qs) {
            showTab(u"TabSheet8"_qs);
            control<QLineEdit>(u"MsgText"_qs)->setFocus();
            QTest::keyClicks(control<QLineEdit>(u"MsgText"_qs), u"hi"_qs);
            pick(u"ComboMsgKey"_qs, u"h"_qs);
        } else if (tool == u"bbNames"_qs) {
            showTab(u"TabSheet7"_qs);
            fillCycle({u"a"_qs, u"b"_qs});
            pick(u"FwdKey"_qs, u"uparrow"_qs);
            pick(u"BwdKey"_qs, u"downarrow"_qs);
        }
        QTextDocument *document = script()->document();
        document->setModified(false);
        QSignalSpy changed(script(), &QPlainTextEdit::textChanged);
        QSignalSpy modified(script(), &QPlainTextEdit::modificationChanged);
        click(tool);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(modified.count(), 1);
        QVERIFY(document->isModified());
        QVERIFY(document->isUndoAvailable());
    }

    // ---- cycle aliases tab ----

    void typingEnablesTheNextField() {
        showTab(u"TabSheet7"_qs);
        fillCycle({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs});
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(field(n)->isEnabled(), n <= 6);

        erase(field(2));
        const QList<bool> expected = {true,  true,  false, true,  true,  true,
                                      false, false, false, false, false, false};
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(field(n)->isEnabled(), expected[n - 1]);
        QCOMPARE(field(3)->text(), u"c"_qs);

        // A change made by the program counts like typing.
        field(1)->clear();
        QVERIFY(!field(2)->isEnabled());
        field(1)->setText(u"again"_qs);
        QVERIFY(field(2)->isEnabled());
        // N12 has nothing after it; filling every field leaves all twelve enabled.
        field(2)->setText(u"b"_qs);
        for (int n = 3; n <= 12; ++n)
            field(n)->setText(u"v"_qs);
        for (int n = 1; n <= 12; ++n)
            QVERIFY(field(n)->isEnabled());
    }

    void generateCycle_data() {
        QTest::addColumn<bool>("sensitivity");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");

        const QString done = u"Script generated and placed into edit window"_qs;
        QTest::newRow("names, blank and Cyrillic")
            << false << QStringList{u"John Smith"_qs, u"Вася"_qs}
            << QStringList{u"//---name-aliases-by-Dalvorenk's-Quorbind---\\\\"_qs,
                           u"alias Tname1 \"name John%Smith;echo My name is John%Smith now;"
                           u"alias Bwd Tname2;alias Fwd Tname2\""_qs,
                           u"alias Tname2 \"name Bac9I;echo My name is Bac9I now;alias Bwd "
                           u"Tname1;alias Fwd Tname1\""_qs,
                           u"Tname1"_qs,
                           u"bind UPARROW Fwd"_qs,
                           u"bind DOWNARROW Bwd"_qs}
            << done;
        QTest::newRow("names, ; and a single slash pass")
            << false << QStringList{u"a;b"_qs, u"c/d"_qs, u"e"_qs}
            << QStringList{u"//---name-aliases-by-Dalvorenk's-Quorbind---\\\\"_qs,
                           u"alias Tname1 \"name a;b;echo My name is a;b now;alias Bwd Tname3;"
                           u"alias Fwd Tname2\""_qs,
                           u"alias Tname2 \"name c/d;echo My name is c/d now;alias Bwd Tname1;"
                           u"alias Fwd Tname3\""_qs,
                           u"alias Tname3 \"name e;echo My name is e now;alias Bwd Tname2;"
                           u"alias Fwd Tname1\""_qs,
                           u"Tname1"_qs,
                           u"bind UPARROW Fwd"_qs,
                           u"bind DOWNARROW Bwd"_qs}
            << done;
        QTest::newRow("names, slash before Л is refused with no banner")
            << false << QStringList{u"ok"_qs, u"x/Л"_qs} << QStringList()
            << u"Wrong name in field №2 = x//I"_qs;
        QTest::newRow("names, quote refused")
            << false << QStringList{u"say \"hi"_qs, u"ok"_qs} << QStringList()
            << u"Wrong name in field №1 = say%\"hi"_qs;
        QTest::newRow("sensitivity, comma with blanks around")
            << true << QStringList{u" 2,5 "_qs, u"3"_qs}
            << QStringList{u"alias Tsensitivity1 \"sensitivity 2.5;echo My sensitivity is 2.5 "
                           u"now;alias Bwd Tsensitivity2;alias Fwd Tsensitivity2\""_qs,
                           u"alias Tsensitivity2 \"sensitivity 3;echo My sensitivity is 3 now;"
                           u"alias Bwd Tsensitivity1;alias Fwd Tsensitivity1\""_qs,
                           u"Tsensitivity1"_qs, u"bind UPARROW Fwd"_qs, u"bind DOWNARROW Bwd"_qs}
            << done;
        QTest::newRow("sensitivity, point")
            << true << QStringList{u"1.5"_qs, u"2"_qs}
            << QStringList{u"alias Tsensitivity1 \"sensitivity 1.5;echo My sensitivity is 1.5 "
                           u"now;alias Bwd Tsensitivity2;alias Fwd Tsensitivity2\""_qs,
                           u"alias Tsensitivity2 \"sensitivity 2;echo My sensitivity is 2 now;"
                           u"alias Bwd Tsensitivity1;alias Fwd Tsensitivity1\""_qs,
                           u"Tsensitivity1"_qs, u"bind UPARROW Fwd"_qs, u"bind DOWNARROW Bwd"_qs}
            << done;
        QTest::newRow("sensitivity, not a number")
            << true << QStringList{u"2"_qs, u" abc "_qs} << QStringList()
            << u"Wrong value in field №2 = abc"_qs;
        QTest::newRow("sensitivity, exponent")
            << true << QStringList{u"1e1"_qs, u"2"_qs} << QStringList()
            << u"Wrong value in field №1 = 1e1"_qs;
    }
    void generateCycle() {
        QFETCH(bool, sensitivity);
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        showTab(u"TabSheet7"_qs);
        if (sensitivity)
            click(u"RadioButton2"_qs);
        fillCycle(values);
        pick(u"FwdKey"_qs, u"uparrow"_qs);
        pick(u"BwdKey"_qs, u"downarrow"_qs);
        script()->setPlainText(u"bind w +forward"_qs);

        click(u"bbNames"_qs);
        const QString before = u"bind w +forward"_qs;
        const QString after = expected.isEmpty() ? before : before + u'\n' + lines(expected);
        QCOMPARE(script()->toPlainText(), after);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, message);
        QCOMPARE(dialogs.messages[0].parent, form);
        // The success message comes once the lines are in the script.
        QCOMPARE(dialogs.messages[0].scriptAtThatMoment, after);
    }

    void generateCycleStopsSilently_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("fwd");
        QTest::addColumn<QString>("bwd");
        QTest::newRow("one value") << QStringList{u"a"_qs} << u"w"_qs << u"s"_qs;
        QTest::newRow("nothing typed") << QStringList() << u"w"_qs << u"s"_qs;
        QTest::newRow("no forward key") << QStringList{u"a"_qs, u"b"_qs} << QString() << u"s"_qs;
        QTest::newRow("no back key") << QStringList{u"a"_qs, u"b"_qs} << u"w"_qs << QString();
    }
    void generateCycleStopsSilently() {
        QFETCH(QStringList, values);
        QFETCH(QString, fwd);
        QFETCH(QString, bwd);
        showTab(u"TabSheet7"_qs);
        fillCycle(values);
        if (!fwd.isEmpty())
            pick(u"FwdKey"_qs, fwd);
        if (!bwd.isEmpty())
            pick(u"BwdKey"_qs, bwd);
        click(u"bbNames"_qs);
        QVERIFY(script()->toPlainText().isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // The chain with a gap (N2 emptied after N1..N5): six fields count, five aliases, the second
    // with an empty value.
    void generateCycleAcrossAGap() {
        showTab(u"TabSheet7"_qs);
        fillCycle({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs});
        erase(field(2));
        pick(u"FwdKey"_qs, u"mouse1"_qs);
        pick(u"BwdKey"_qs, u"mouse2"_qs);
        click(u"bbNames"_qs);
        const QStringList written = script()->toPlainText().split(u'\n');
        QCOMPARE(written.size(), 1 + 5 + 3 + 1);
        QCOMPARE(written[2], u"alias Tname2 \"name ;echo My name is  now;alias Bwd Tname1;"
                             u"alias Fwd Tname3\""_qs);
        QCOMPARE(written[5], u"alias Tname5 \"name e;echo My name is e now;alias Bwd Tname4;"
                             u"alias Fwd Tname1\""_qs);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void modeButtonsRelabelTheTab_data() {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("sensitivity");
        QTest::newRow("English") << false << u"Cycle names"_qs << u"Cycle sensitivity"_qs;
        QTest::newRow("Russian") << true << u"Имена"_qs << u"Чувствительность мыши"_qs;
    }
    void modeButtonsRelabelTheTab() {
        QFETCH(bool, russian);
        QFETCH(QString, names);
        QFETCH(QString, sensitivity);
        form->LangRussian = russian;
        showTab(u"TabSheet7"_qs);
        fillCycle({u"kept"_qs});
        auto *heading = control<QLabel>(u"Label85"_qs);
        const auto fieldLabel = [this](int n) {
            return control<QLabel>(u"Label"_qs + QString::number(85 + n))->text();
        };

        click(u"RadioButton2"_qs);
        QCOMPARE(heading->text(), sensitivity);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(fieldLabel(n), u"Sens %1 "_qs.arg(n));

        click(u"RadioButton1"_qs);
        QCOMPARE(heading->text(), names);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(fieldLabel(n), u"Name %1 "_qs.arg(n));
        QCOMPARE(field(1)->text(), u"kept"_qs);
        QVERIFY(field(2)->isEnabled());
        QVERIFY(!field(3)->isEnabled());
    }

    // The language switch selects names mode by program; that must relabel only when the mode
    // really changes.
    void selectingTheModeByProgram() {
        auto *heading = control<QLabel>(u"Label85"_qs);
        auto *names = control<QRadioButton>(u"RadioButton1"_qs);
        auto *label86 = control<QLabel>(u"Label86"_qs);
        heading->setText(u"untouched"_qs);
        label86->setText(u"untouched"_qs);
        names->setChecked(true);
        QCOMPARE(heading->text(), u"untouched"_qs);
        QCOMPARE(label86->text(), u"untouched"_qs);

        control<QRadioButton>(u"RadioButton2"_qs)->setChecked(true);
        QCOMPARE(label86->text(), u"Sens 1 "_qs);
        form->LangRussian = true;
        names->setChecked(true);
        QCOMPARE(heading->text(), u"Имена"_qs);
        QCOMPARE(label86->text(), u"Name 1 "_qs);
    }

    // ---- chat tab ----

    void insertScript_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // empty: refused, nothing written

        QTest::newRow("to all") << u"gl hf"_qs << false << u"f9"_qs
                                << u"bind \"F9\" \"say gl hf\""_qs;
        QTest::newRow("to the team")
            << u"rush B"_qs << true << u"kp_5"_qs << u"bind \"KP_5\" \"say_team rush B\""_qs;
        QTest::newRow("quotes and outer blanks kept")
            << u"  say \"hi\" / bye "_qs << false << u"'"_qs
            << u"bind \"'\" \"say   say \"hi\" / bye \""_qs;
        QTest::newRow("empty") << QString() << false << u"f9"_qs << QString();
        QTest::newRow("separator") << u"a;b"_qs << false << u"f9"_qs << QString();
        QTest::newRow("comment") << u"a//b"_qs << true << u"f9"_qs << QString();
        QTest::newRow("no key") << u"hello"_qs << false << QString() << QString();
    }

    // The game would drop the message's first words: nothing is written, and the player is
    // told what the game would send and what works.
    void insertScriptTellsWhyTheGameWouldDropTheMessage() {
        showTab(u"TabSheet8"_qs);
        script()->setPlainText(u"bind w +forward\n"_qs);
        // Typed with a Russian keyboard layout, which the test keyboard does not have.
        control<QLineEdit>(u"MsgText"_qs)->setText(u"Привет gg"_qs);
        pick(u"ComboMsgKey"_qs, u"f9"_qs);
        click(u"bbSay"_qs);
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_qs);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.contains(u"\"gg\""_qs));
        QVERIFY(dialogs.messages.first().text.contains(u"\"- Привет gg\""_qs));
        QCOMPARE(dialogs.messages.first().parent, form);
    }
    void insertScript() {
        QFETCH(QString, message);
        QFETCH(bool, team);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        showTab(u"TabSheet8"_qs);
        script()->setPlainText(u"bind w +forward\n"_qs);
        auto *text = control<QLineEdit>(u"MsgText"_qs);
        text->setFocus();
        QTest::keyClicks(text, message);
        if (team)
            click(u"CheckTeam"_qs);
        if (!key.isEmpty())
            pick(u"ComboMsgKey"_qs, key);

        click(u"bbSay"_qs);
        const QString once = expected.isEmpty() ? QString() : expected + u'\n';
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_qs + once);
        click(u"bbSay"_qs);
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_qs + once + once);
        QVERIFY(dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestToolCommands)
#include "tst_toolcommands.moc"
