/*
 * Checks that the language button turns the main window's visible texts, file questions and
 * errors, tool messages and check results into Russian and back, and that captions still clear
 * their pickers in both languages. Each test starts a fresh program in init with a FakeDialogs
 * that records questions, errors and messages and hands out queued answers, and ends it in
 * cleanup. visibleTexts snapshots every shown text into a map whose keys name the widget, the kind
 * of text and its address. Because the widgets survive a switch, two snapshots line up key by key.
 * pressLanguage clicks bbLang, which switches the language each time it is pressed.
 */
#include "ui/app/mainwindow.h"
#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// True when the text holds a run of two or more Latin letters, so "OK" counts while "x", "1.6" or
// an empty text do not; such texts are left out of the translation check.
bool hasWord(const QString &text) {
    static const QRegularExpression latinWord(u"[A-Za-z]{2,}"_s);
    return text.contains(latinWord);
}

// True as soon as one Cyrillic letter appears, Ё and ё included, so a mixed text such as a Russian
// sentence around an English name still counts as Russian.
bool isRussian(const QString &text) {
    static const QRegularExpression cyrillic(u"[А-Яа-яЁё]"_s);
    return text.contains(cyrillic);
}

} // namespace

class TestInterfaceLanguage : public testing::WindowTest {
    Q_OBJECT
  private:
    // Cleared in init before being handed to startProgram, so each test sees only its own recorded
    // questions, errors and messages and its own queued answers.
    testing::FakeDialogs dialogs;

    // Every text the window shows, keyed by where it is shown.
    QMap<QString, QString> visibleTexts() const {
        QMap<QString, QString> texts;
        // The key is object name, slash, kind of text, @, then the object's address in hex. The
        // address keeps apart unnamed or same-named widgets, and the part before the slash is what
        // sameInBoth is matched against.
        const auto place = [](const QObject *object, const char *kind) {
            return object->objectName() + u'/' + QLatin1StringView(kind) + u'@' +
                   QString::number(quintptr(object), 16);
        };
        for (const QWidget *widget : form->findChildren<QWidget *>()) {
            // Labels that show a pixmap are skipped. The else-if chain takes one main text per
            // widget, while a tooltip is added as a separate entry for any widget that has one.
            if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->pixmap())
                texts.insert(place(widget, "text"), label->text());
            else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                texts.insert(place(widget, "text"), button->text());
            else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
                texts.insert(place(widget, "title"), box->title());
            else if (const auto *menu = qobject_cast<const QMenu *>(widget))
                texts.insert(place(widget, "title"), menu->title());
            if (!widget->toolTip().isEmpty())
                texts.insert(place(widget, "tooltip"), widget->toolTip());
        }
        for (const QAction *action : form->findChildren<QAction *>()) {
            // Separators and unnamed actions carry no text worth checking and are skipped.
            if (!action->isSeparator() && !action->objectName().isEmpty())
                texts.insert(place(action, "text"), action->text());
        }
        // Tab captions are keyed by position alone, e.g. "tab 0".
        const QTabWidget *tabs = form->pages();
        for (int i = 0; i < tabs->count(); ++i)
            texts.insert(u"tab "_s + QString::number(i), tabs->tabText(i));
        return texts;
    }

    void pressLanguage() { QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton); }

  private Q_SLOTS:
    void init() {
        dialogs = {};
        startProgram(&dialogs);
    }
    void cleanup() { endProgram(); }

    // Names, addresses, versions and values read the same in both languages; so do the
    // games' names.
    void everyWordOfTheWindowHasRussian() {
        // Object names whose texts are expected to stay the same after the switch; a key is
        // matched by its part before the first slash.
        const QStringList sameInBoth = {u"Label73"_s,        u"Label74"_s,  u"Label84"_s,
                                        u"EncodingButton"_s, u"Label112"_s, u"bbLang"_s,
                                        u"LabelGame"_s,      u"GameCs13"_s, u"GameCs15"_s,
                                        u"GameCs16"_s,       u"GameCz"_s};
        const QMap<QString, QString> english = visibleTexts();
        pressLanguage();
        const QMap<QString, QString> russian = visibleTexts();
        // Equal key lists show that the switch neither adds nor removes a text, including any
        // tooltip appearing or vanishing.
        QCOMPARE(russian.keys(), english.keys());
        int words = 0;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString name = it.key().section(u'/', 0, 0);
            // Texts without a Latin word, such as numbers or empty captions, have nothing to
            // translate.
            if (!hasWord(it.value()) || sameInBoth.contains(name))
                continue;
            ++words;
            const QString shown = russian.value(it.key());
            // A translated text must contain Cyrillic and also differ from the English one. The
            // failure message names the place and both texts.
            QVERIFY2(isRussian(shown) && shown != it.value(),
                     qPrintable(it.key() + u": \""_s + it.value() + u"\" -> \""_s + shown + u'"'));
        }
        // Keeps the test from passing when every text was skipped.
        QVERIFY(words > 0);

        // Back to English: no Russian left anywhere; the language button never changes.
        pressLanguage();
        // The second press returns to English, and no Cyrillic may be left in any snapshot entry.
        for (const auto &[where, text] : visibleTexts().asKeyValueRange())
            QVERIFY2(!isRussian(text), qPrintable(where + u": "_s + text));
        QCOMPARE(control<QPushButton>(u"bbLang"_s)->text(), u"Language"_s);
    }

    void fileQuestionsAndErrorsInRussian() {
        // A 64-byte file of zero bytes leads to exactly one question when opened after the switch.
        // The queued false answers it.
        QTemporaryDir folder;
        const QString binary = folder.filePath(u"data.cfg"_s);
        QFile file(binary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, '\0'));
        file.close();
        pressLanguage();
        dialogs.openAnswers << Dialogs::FileChoice{true, binary};
        dialogs.confirmAnswers << false;
        form->mainMenu().openItem->trigger();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(isRussian(dialogs.questions.constFirst()), qPrintable(dialogs.questions.first()));

        control<QPlainTextEdit>(u"CompileWnd"_s)->setPlainText(u"bind w +forward"_s);
        // Choosing the folder itself as the save target gives exactly one error, in Russian, that
        // names the folder with native separators.
        dialogs.saveAnswers << Dialogs::FileChoice{true, folder.path()};
        form->mainMenu().saveAsItem->trigger();
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(isRussian(dialogs.errors.constFirst()), qPrintable(dialogs.errors.first()));
        QVERIFY(dialogs.errors.constFirst().contains(QDir::toNativeSeparators(folder.path())));
    }

    void toolMessagesInRussian() {
        pressLanguage();
        // Sets up the controls on page index 6 and presses bbNames. The single message must be
        // Russian yet end with " = x", so the typed value passes through untranslated.
        form->pages()->setCurrentIndex(6);
        control<QRadioButton>(u"RadioButton2"_s)->click();
        control<QLineEdit>(u"N1"_s)->setText(u"x"_s);
        control<QLineEdit>(u"N2"_s)->setText(u"1"_s);
        control<KeyPicker>(u"FwdKey"_s)->setCurrentIndex(1);
        control<KeyPicker>(u"BwdKey"_s)->setCurrentIndex(2);
        QTest::mouseClick(control<QPushButton>(u"bbNames"_s), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        const QString message = dialogs.messages.constFirst().text;
        QVERIFY2(isRussian(message), qPrintable(message));
        QVERIFY(message.endsWith(u" = x"_s));
        QVERIFY(isRussian(control<QLabel>(u"Label86"_s)->text()));
    }

    // A picker's caption never runs into the picker beside it, in either language.
    void labelsStandClearOfTheirPickers_data() {
        // Each row runs the whole layout check once: first with the English captions, then after
        // switching to Russian.
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void labelsStandClearOfTheirPickers() {
        QFETCH(bool, russian);
        if (russian)
            pressLanguage();
        QTabWidget *tabs = form->pages();
        int pairs = 0;
        for (int i = 0; i < tabs->count(); ++i) {
            // A tab lays its controls out when it is shown.
            tabs->setCurrentIndex(i);
            // A tab lays out its controls only once shown, so pending events are processed before
            // any geometry is read.
            QApplication::processEvents();
            for (const Action action : allActions()) {
                const ActionControlNames &names = actionControlNames(action);
                const auto *label = form->findChild<QLabel *>(names.label.toString());
                const auto *picker = form->findChild<QWidget *>(names.picker.toString());
                // Pairs with a missing or hidden label or picker are skipped.
                if (!label || !picker || !label->isVisibleTo(form) || !picker->isVisibleTo(form))
                    continue;
                const QRect labelBox(label->mapTo(form, QPoint()), label->size());
                const QRect pickerBox(picker->mapTo(form, QPoint()), picker->size());
                const int middle = labelBox.center().y();
                // Only a caption on the same row and to the left of its picker is checked: the
                // label's vertical middle must fall within the picker's height and its left edge
                // must not be right of the picker's.
                if (middle < pickerBox.top() || middle > pickerBox.bottom() ||
                    labelBox.left() > pickerBox.left())
                    continue;
                ++pairs;
                // Where the caption's text ends as the label draws it (aligned, maybe wrapped).
                const QRect drawn = label->fontMetrics().boundingRect(
                    label->contentsRect(),
                    int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                    label->text());
                const int textEnd = label->mapTo(form, drawn.topRight()).x();
                // At least 4 px must separate text and picker: text ending at x 120 passes against
                // a picker at 126, but fails against one at 123.
                QVERIFY2(pickerBox.left() - textEnd >= 4,
                         qPrintable(label->objectName() + u" \""_s + label->text() +
                                    u"\" ends at "_s + QString::number(textEnd) +
                                    u", its picker "_s + picker->objectName() + u" starts at "_s +
                                    QString::number(pickerBox.left())));
            }
        }
        // Keeps the test from passing when no caption and picker pair was found.
        QVERIFY(pairs > 0);
    }

    void checkListInRussian() {
        pressLanguage();
        // Checking the script yields one result row, whose second column must be in Russian.
        form->mainMenu().checkScriptItem->trigger();
        auto *results = control<QTreeWidget>(u"CheckResults"_s);
        QCOMPARE(results->topLevelItemCount(), 1);
        QVERIFY(isRussian(results->topLevelItem(0)->text(1)));
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
