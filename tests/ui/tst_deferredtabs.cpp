#include "ui/app/aboutwindow.h"
#include "ui/app/application.h"
#include "ui/app/helpwindow.h"
#include "ui/app/mainwindow.h"
#include "ui/files/persistentsettings.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

// The program shows its window before it builds the tabs that are not in front; they must be
// there before anything the player does is handled.
class TestDeferredTabs : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tabsFollowTheFirstPaint() {
        const auto windows = createWindows(nullptr, MainWindow::TabBuilding::AfterFirstPaint);
        MainWindow *form = windows->mainWindow.get();
        QVERIFY(!form->tabsBuilt());
        QVERIFY(!form->findChild<KeyPicker *>(u"ComboSlot1"_s));
        QTRY_VERIFY(form->tabsBuilt());
        QCOMPARE(form->findChildren<KeyPicker *>().size(), 103);
    }

    void firstKeyBuildsThemBeforeItIsHandled() {
        const auto windows = createWindows(nullptr, MainWindow::TabBuilding::AfterFirstPaint);
        MainWindow *form = windows->mainWindow.get();
        QVERIFY(!form->tabsBuilt());
        auto *create = testing::control<QPushButton>(form, u"bbCompile"_s);
        create->setFocus();
        QTest::keyClick(create, Qt::Key_Return);
        QVERIFY(form->tabsBuilt());
        // The command ran with every control in place: the whole script is there.
        const QString script =
            testing::control<QPlainTextEdit>(form, u"CompileWnd"_s)->toPlainText();
        QVERIFY(script.startsWith(u"//---Config-for-CS-v1.3---"_s));
        QVERIFY(script.contains(u"//---End-of-config---"_s));
    }

    // With Russian kept from the last run, what the first paint shows is already Russian, and
    // the tabs built after it come in Russian too.
    void keptLanguageShowsFromTheFirstPaint() {
        QTemporaryDir folder;
        const QString ini = folder.filePath(u"quorbind.ini"_s);
        PersistentSettings(ini).setLanguageCode(u"ru"_s);
        const auto windows = createWindows(nullptr, {MainWindow::TabBuilding::AfterFirstPaint,
                                                     std::make_unique<PersistentSettings>(ini),
                                                     {}});
        MainWindow *form = windows->mainWindow.get();
        QVERIFY(!form->tabsBuilt());
        QCOMPARE(form->pages()->tabText(0), u"Главные"_s);
        QCOMPARE(form->menuBar()->actions().first()->text(), u"&Файл"_s);
        QCOMPARE(testing::control<QPushButton>(form, u"bbCompile"_s)->text(), u"Создать"_s);
        QCOMPARE(testing::control<QPushButton>(form, u"BitBtn1"_s)->text(), u"Сбросить"_s);
        QTRY_VERIFY(form->tabsBuilt());
        QCOMPARE(testing::control<QLabel>(form, u"Label1"_s)->text(), u"Главные кнопки"_s);
        QCOMPARE(testing::control<QLabel>(form, u"Label77"_s)->text(), u"Первичное оружие"_s);
        // The help and About windows, made after the language was set, speak it too.
        QCOMPARE(windows->aboutWindow->windowTitle(), u"О программе"_s);
        QCOMPARE(windows->helpWindow->closeButton->text(), u"&Закрыть"_s);
    }

    // The help and About windows are not part of the first view either: they come with the
    // tabs, hidden, and the Help menu shows the help.
    void hiddenWindowsFollowTheFirstPaint() {
        const auto windows = createWindows(nullptr, MainWindow::TabBuilding::AfterFirstPaint);
        QVERIFY(!windows->helpWindow);
        QVERIFY(!windows->aboutWindow);
        QTRY_VERIFY(windows->helpWindow);
        QVERIFY(windows->aboutWindow);
        QVERIFY(windows->helpWindow->isHidden());
        QVERIFY(windows->aboutWindow->isHidden());
        testing::control<QAction>(windows->mainWindow.get(), u"Help2"_s)->trigger();
        QVERIFY(windows->helpWindow->isVisible());
    }

    void firstKeyBringsTheHiddenWindowsToo() {
        const auto windows = createWindows(nullptr, MainWindow::TabBuilding::AfterFirstPaint);
        QPlainTextEdit *script = windows->mainWindow->scriptArea();
        script->setFocus();
        QTest::keyClick(script, Qt::Key_Right);
        QVERIFY(windows->helpWindow);
        QVERIFY(windows->aboutWindow);
    }

    void closingBeforeTheTabsAreBuiltIsSafe() {
        const auto windows = createWindows(nullptr, MainWindow::TabBuilding::AfterFirstPaint);
        MainWindow *form = windows->mainWindow.get();
        QVERIFY(form->close());
        QVERIFY(form->tabsBuilt());
    }
};

QTEST_MAIN(TestDeferredTabs)
#include "tst_deferredtabs.moc"
