/*
 * Tests for the settings form, checking that settings pass between the controls and a Settings
 * value without loss. describe flattens a Settings into readable lines, and formState captures
 * what the player sees, including caret and undo history. Each test case starts the program in
 * init and ends it in cleanup, so every case begins with a fresh form. One case checks that
 * reading the form and applying the result back leaves every control unchanged. Another checks
 * that applied settings read back equal, and a third checks that the game-defaults action sets
 * only keys that have a default.
 */
#include "model/actions.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "support/sampleforms.h"
#include "ui/app/mainwindow.h"
#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "ui/form/sensitivitybar.h"
#include "windowtesting.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Settings as one line per value, so that a failed comparison names what differs.
QStringList describe(const Settings &settings) {
    QStringList lines;
    for (const Action action : allActions()) {
        // Actions with an empty key are left out, so an unbound key and a missing entry describe
        // the same.
        if (const QString key = settings.key(action); !key.isEmpty())
            lines << QString::fromUtf8(actionInfo(action).caption.label) + u'=' + key;
    }
    for (const InfoOptionInfo &option : InfoOptions) {
        if (settings.isTicked(option.id))
            lines << u"ticked "_s + QString::fromUtf8(option.caption);
    }
    lines << u"sensitivity="_s + (settings.sensitivityTenths
                                      ? QString::number(*settings.sensitivityTenths)
                                      : u"not set"_s);
    // Quotes make leading, trailing and doubled spaces visible, as in the " Bob  the  Player "
    // sample.
    lines << u"name=\""_s + settings.playerName + u'"';
    return lines;
}

} // namespace

class TestFormSettings : public testing::WindowTest {
    Q_OBJECT
  private:
    FormControls &controls() const { return form->formControls(); }

    // Every control that holds a setting as the player sees it, with what a needless write
    // would change: a picker's typed text, a bar that was never moved, the name field's caret
    // and its own undo.
    QStringList formState() const {
        QStringList state;
        for (const Action action : allActions()) {
            const KeyPicker *picker = controls().picker(action);
            // Index and text are both recorded, because a picker can hold typed text while no
            // entry is selected.
            state << picker->objectName() + u'=' + QString::number(picker->currentIndex()) + u'/' +
                         picker->currentText();
        }
        for (const InfoOptionInfo &option : InfoOptions)
            state << controls().infoBox(option.id)->objectName() +
                         (controls().infoBox(option.id)->isChecked() ? u" on"_s : u" off"_s);
        const SensitivityBar *bar = controls().sensitivity;
        state << u"sensitivity="_s + QString::number(bar->value()) +
                     (bar->isSet() ? QString() : u" (never moved)"_s);
        const QLineEdit *name = controls().playerName;
        state << u"name="_s + name->text() + u" caret "_s +
                     QString::number(name->cursorPosition()) +
                     (name->isUndoAvailable() ? u" undo"_s : QString());
        return state;
    }

    // The player fills every control: each picker on a key of its own, every box ticked, the
    // bar moved and the name typed.
    void fillEverything(int keyOffset) {
        for (const Action action : allActions()) {
            KeyPicker *picker = controls().picker(action);
            // The modulo keeps each index within the picker's range: for example, action 3 with
            // offset 5 and 10 entries selects index 8.
            picker->setCurrentIndex((int(action) + keyOffset) % picker->count());
        }
        for (const InfoOptionInfo &option : InfoOptions)
            controls().infoBox(option.id)->setChecked(true);
        controls().sensitivity->setValue(42);
        QTest::keyClicks(controls().playerName, u"Player One"_s);
        // Typing leaves undo history and a caret at the end, so moving the caret to 3 makes any
        // rewrite of the text visible in formState.
        controls().playerName->setCursorPosition(3);
    }

  private Q_SLOTS:
    void init() { startProgram(nullptr); }
    void cleanup() { endProgram(); }

    void applyingTheFormsOwnSettingsChangesNothing_data() {
        QTest::addColumn<QString>("filling");
        QTest::newRow("fresh form") << u"nothing"_s;
        QTest::newRow("every control set") << u"everything"_s;
        QTest::newRow("sensitivity moved to 0") << u"sensitivity 0"_s;
        QTest::newRow("text typed without selecting") << u"typed text"_s;
    }
    void applyingTheFormsOwnSettingsChangesNothing() {
        QFETCH(QString, filling);
        if (filling == u"everything") {
            fillEverything(0);
        } else if (filling == u"sensitivity 0") {
            // A value of 0 is still a set value, unlike a bar that was never moved.
            controls().sensitivity->setTenths(0);
        } else if (filling == u"typed text") {
            fillEverything(5);
            // Text that names no key, and text equal to a key that is not selected yet.
            auto *forward = control<KeyPicker>(u"ComboForward"_s);
            // Clearing the selection first makes the typed text the picker's only content.
            forward->setCurrentIndex(-1);
            QTest::keyClicks(forward, u"zz"_s);
            auto *back = control<KeyPicker>(u"ComboBack"_s);
            back->setCurrentIndex(-1);
            QTest::keyClicks(back, u"f1x"_s);
            // The backspace leaves "f1", which matches key F1 while the index stays -1, as the
            // next two checks confirm.
            QTest::keyClick(back, Qt::Key_Backspace);
            QCOMPARE(back->currentIndex(), -1);
            QCOMPARE(back->keyValue(), u"F1"_s);
        }
        const QStringList before = formState();
        // A read followed by an apply must be a no-op, including for typed-only text, the
        // untouched bar and the name field's undo history.
        applySettings(readSettings(controls()), controls());
        QCOMPARE(formState(), before);
    }

    void theFormShowsTheSettingsItIsGiven_data() {
        QTest::addColumn<Settings>("settings");
        QTest::newRow("every picker, every option") << samples::everyPickerSet();
        QTest::newRow("every picker, no option") << samples::everyPickerSet({});
        QTest::newRow("nothing") << Settings();
        Settings few;
        few.keys = {{Action::Jump, u"SPACE"_s},
                    {Action::Attack, u"MOUSE1"_s},
                    {Action::Slot1, u"1"_s},
                    {Action::BuyMenu, u"b"_s},
                    {Action::ChatMessageKey, u";"_s}};
        few.ticked = {InfoOption::LeftHand};
        few.sensitivityTenths = 0;
        few.playerName = u" Bob  the  Player "_s;
        QTest::newRow("a few") << few;
    }
    void theFormShowsTheSettingsItIsGiven() {
        QFETCH(Settings, settings);
        // Whatever the form held before is replaced.
        fillEverything(7);
        // Every control must be overwritten here, including controls that the given settings leave
        // empty.
        applySettings(settings, controls());
        QCOMPARE(describe(readSettings(controls())), describe(settings));
    }

    void gameDefaultsSetTheGamesKeysAndKeepTheRest() {
        fillEverything(3);
        auto *forward = control<KeyPicker>(u"ComboForward"_s);
        forward->setCurrentIndex(-1);
        QTest::keyClicks(forward, u"zz"_s);
        auto *rifles = control<KeyPicker>(u"ComboR4143"_s);
        rifles->setCurrentIndex(-1);
        QTest::keyClicks(rifles, u"zz"_s);
        // Captured after the typed text, so the expected result keeps the unmatched "zz" wherever
        // no default applies.
        const Settings before = readSettings(controls());
        control<QAction>(u"GameDefaults1"_s)->trigger();
        // Expected is the earlier state with each action's default key replacing its current key.
        Settings expected = before;
        int defaults = 0;
        for (const ActionInfo &action : actions()) {
            if (action.defaultKey.isEmpty())
                continue;
            expected.keys.insert(action.id, action.defaultKey.toString());
            ++defaults;
        }
        // Fails if no action has a default, because then the comparison below would prove nothing.
        QVERIFY(defaults > 0);
        QCOMPARE(describe(readSettings(controls())), describe(expected));
        // A picker with a default drops the text typed in it; one without keeps it.
        QCOMPARE(forward->keyValue(), u"w"_s);
        QVERIFY(actionInfo(Action::BuyAk47OrM4a1).defaultKey.isEmpty());
        QCOMPARE(rifles->currentText(), u"zz"_s);
    }
};

// Generates the main function that runs every private slot as a test.
QTEST_MAIN(TestFormSettings)
#include "tst_formsettings.moc"
