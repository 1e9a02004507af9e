#include "ui/app/aboutwindow.h"
#include "ui/app/application.h"
#include "ui/app/helpwindow.h"
#include "ui/app/mainwindow.h"
#include "ui/files/persistentsettings.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Words that stay as they are in every language: the program's and its author's names, the
// game's own names, encodings, file names, the key names the game knows and version numbers.
const QRegularExpression &sameInEveryLanguage() {
    static const QRegularExpression words(
        uR"(Quorbind|Old Dalvorenk|Dalvorenk|Oldie|Counter-Strike|Condition Zero|GoldSrc|)"
        uR"(Windows-\d+|UTF-8|KOI8-R|\bOK\b|[\w.-]+@[\w.-]+|\b[\w-]+\.(cfg|rc|png|txt)\b|)"
        uR"(\b[A-Z]+[0-9]*\b|v?\d+(\.\d+)*)"_s);
    return words;
}

bool hasLatinWord(const QString &text) {
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    QString rest = text;
    rest.remove(u'&'); // a menu item's mnemonic mark
    rest.remove(sameInEveryLanguage());
    return rest.contains(latin);
}

// The captions that are the same in both languages by design: the main window's and the help's
// titles, the Language button (found by whoever cannot read the language shown) and the
// heading over the logo.
const QStringList SameByDesign = {u"Form1/title"_s, u"Form3/title"_s, u"bbLang/text"_s,
                                  u"Label84/text"_s};

} // namespace

// The window started with Russian kept from the last run: everything it shows is Russian from
// the first paint, before the Language button was ever pressed.
class TestRussianStart : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir folder;
    testing::FakeDialogs dialogs;
    std::unique_ptr<ProgramWindows> windows;

    // Every text the window shows, by where it is shown; with shownOnly, only what is on the
    // screen now (a menu's items are not until it is opened).
    static QStringList latinTexts(const QWidget *root, bool shownOnly = false) {
        QStringList found;
        const auto note = [&found](const QObject *object, const QString &kind,
                                   const QString &text) {
            if (hasLatinWord(text) && !SameByDesign.contains(object->objectName() + u'/' + kind))
                found << QLatin1StringView(object->metaObject()->className()) + u' ' +
                             object->objectName() + u'/' + kind + u": "_s + text;
        };
        QList<const QWidget *> widgets = {root};
        for (const QWidget *widget : root->findChildren<QWidget *>())
            widgets << widget;
        for (const QWidget *widget : widgets) {
            if (shownOnly && !widget->isVisible())
                continue;
            if (widget->isWindow())
                note(widget, u"title"_s, widget->windowTitle());
            note(widget, u"tooltip"_s, widget->toolTip());
            note(widget, u"status tip"_s, widget->statusTip());
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                note(widget, u"text"_s, label->text());
            else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                note(widget, u"text"_s, button->text());
            else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
                note(widget, u"title"_s, box->title());
            else if (const auto *menu = qobject_cast<const QMenu *>(widget))
                note(widget, u"title"_s, menu->title());
            else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
                note(widget, u"special text"_s, spin->specialValueText());
            else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
                note(widget, u"placeholder"_s, edit->placeholderText());
            else if (const auto *area = qobject_cast<const QPlainTextEdit *>(widget))
                note(widget, u"placeholder"_s, area->placeholderText());
            if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    note(widget, u"tab"_s, tabs->tabText(i));
            }
            if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
                for (int i = 0; i < tree->columnCount(); ++i)
                    note(widget, u"header"_s, tree->headerItem()->text(i));
            }
            // A picker's list holds the game's key names; another list holds words.
            if (const auto *list = qobject_cast<const QComboBox *>(widget);
                list && !qobject_cast<const KeyPicker *>(widget)) {
                for (int i = 0; i < list->count(); ++i)
                    note(widget, u"entry"_s, list->itemText(i));
            }
        }
        for (const QAction *action : root->findChildren<QAction *>()) {
            const QList<QObject *> shownIn = action->associatedObjects();
            if (shownOnly && std::none_of(shownIn.cbegin(), shownIn.cend(), [](QObject *place) {
                    const auto *widget = qobject_cast<QWidget *>(place);
                    return widget && widget->isVisible();
                }))
                continue;
            note(action, u"text"_s, action->text());
            note(action, u"tooltip"_s,
                 action->toolTip() == action->text().remove(u'&') ? QString() : action->toolTip());
            note(action, u"status tip"_s, action->statusTip());
        }
        return found;
    }

    static QStringList latinTextsOfShownWindows() {
        QStringList found;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                found << latinTexts(window);
        }
        return found;
    }

  private Q_SLOTS:
    void init() {
        QVERIFY(folder.isValid());
        PersistentSettings(folder.filePath(u"quorbind.ini"_s)).setLanguageCode(u"ru"_s);
        dialogs = {};
    }
    void cleanup() { windows.reset(); }

    void everyWindowSpeaksRussian_data() {
        QTest::addColumn<MainWindow::TabBuilding>("building");
        QTest::newRow("tabs built at once") << MainWindow::TabBuilding::Now;
        QTest::newRow("tabs built after the first paint")
            << MainWindow::TabBuilding::AfterFirstPaint;
    }
    void everyWindowSpeaksRussian() {
        QFETCH(MainWindow::TabBuilding, building);
        windows = createWindows(
            &dialogs, {building,
                       std::make_unique<PersistentSettings>(folder.filePath(u"quorbind.ini"_s)),
                       {}});
        MainWindow *form = windows->mainWindow.get();
        QVERIFY(testing::isRussian(*form));
        // What the first paint shows, before the other tabs are built.
        form->show();
        QStringList leaks = latinTexts(form, true);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
        QTRY_VERIFY(form->tabsBuilt());
        // Then every window, those that open from the menu opened as the player opens them.
        form->mainMenu().helpItem->trigger();
        form->mainMenu().aboutItem->trigger();
        form->mainMenu().keyboardPictureItem->trigger();
        leaks = latinTextsOfShownWindows();
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u'\n')));
    }

    // Qt's own dialogs (the file dialogs, the question before a file is overwritten) speak
    // Russian too, where the system has Qt's Russian translation.
    void qtsOwnDialogsSpeakRussian() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s))
            QSKIP("this system has no Russian translation of Qt");
        windows = createWindows(
            &dialogs, {MainWindow::TabBuilding::Now,
                       std::make_unique<PersistentSettings>(folder.filePath(u"quorbind.ini"_s)),
                       {}});
        const QString question = QCoreApplication::translate(
            "QFileDialog", "%1 already exists.\nDo you want to replace it?");
        QVERIFY2(!hasLatinWord(question), qPrintable(question));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
    }
};

QTEST_MAIN(TestRussianStart)
#include "tst_russianstart.moc"
