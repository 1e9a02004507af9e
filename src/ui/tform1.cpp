/*
 * Sets up the fixed-size main window: the menu, the right panel, the header and an eight-tab page
 * control that starts on Config. Seven tabs are filled by ensureTabsBuilt, which runs at once,
 * after the first paint (posted by event()), or at the first input anywhere (caught by the
 * application-wide filter), whichever comes first; m_tabsBuilt and m_buildPosted limit this to one
 * run. Only then does connectCommands wire the buttons, the menu actions and the command objects.
 * Most handlers just forward to FileCommands or the other tools.
 */
#include "ui/tform1.h"

#include "builder/configbuilder.h"
#include "ui/aliascommands.h"
#include "ui/aliasestab.h"
#include "ui/bitbtn.h"
#include "ui/chatcommands.h"
#include "ui/chattab.h"
#include "ui/checkcommands.h"
#include "ui/clearall.h"
#include "ui/configtab.h"
#include "ui/cyclecommands.h"
#include "ui/cycletab.h"
#include "ui/filecommands.h"
#include "ui/fonts.h"
#include "ui/generalcontrolstab.h"
#include "ui/header.h"
#include "ui/icons.h"
#include "ui/keyboardcommands.h"
#include "ui/languageswitch.h"
#include "ui/maincontrolstab.h"
#include "ui/rightpanel.h"
#include "ui/settingsreader.h"
#include "ui/taboutbox.h"
#include "ui/textareas.h"
#include "ui/tform3.h"
#include "ui/weaponstab1.h"
#include "ui/weaponstab2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace quorbind {
namespace {

// The area under the menu bar; the frame around it makes the window 800 by 600.
constexpr int InnerWidth = 792;
constexpr int InnerHeight = 554;
// The right panel's width; the header and the tab area get the 712 pixels to its left.
constexpr int PanelWidth = 80;
// The tab area starts 3 pixels below this, at y = 91.
constexpr int HeaderHeight = 88;

// Restores the cursor however the command ends.
struct BusyCursor {
    // Override cursors form a stack, so each push here is undone by one pop in the destructor;
    // copying is barred so that no copy pops a second time.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Walks up from the widget through its parents, so a control inside a text area counts as well; a
// null widget gives false.
bool isTextArea(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit *>(widget))
            return true;
    }
    return false;
}

} // namespace

TForm1::TForm1(Dialogs *dialogs, QWidget *parent, TabBuilding building)
    : QMainWindow(parent), m_dialogs(dialogs) {
    setObjectName(u"Form1"_qs);
    setWindowTitle(u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_qs);
    setWindowIcon(programIcon());
    // CustomizeWindowHint turns off the default buttons, so only those named here show; there is
    // no maximise button, since the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    m_menu = makeMainMenu(this);
    buildFrame();
    // The menu bar's height is added so the area under it stays InnerHeight high.
    setFixedSize(InnerWidth, InnerHeight + menuBar()->sizeHint().height());
    // With deferred building the filter stays until ensureTabsBuilt removes it; in the meantime
    // event() posts the build after the first paint.
    if (building == TabBuilding::Now)
        ensureTabsBuilt();
    else
        QApplication::instance()->installEventFilter(this);
}

void TForm1::ensureTabsBuilt() {
    if (m_tabsBuilt)
        return;
    // Set before the builds, so a call that comes back in while they run returns at once.
    m_tabsBuilt = true;
    // Once the tabs are built, the filter has nothing left to do and would only cost time on every
    // event.
    QApplication::instance()->removeEventFilter(this);
    m_mainControls->build();
    m_generalControls->build();
    m_weapons1->build();
    m_weapons2->build();
    m_aliases->build();
    m_cycle->build();
    m_chat->build();
    // Runs last because it connects to controls made by the builds above, such as ScrollBar1.
    connectCommands();
}

bool TForm1::event(QEvent *event) {
    // The first paint has put the window on the screen: the rest of the tabs come next.
    if (event->type() == QEvent::Paint && !m_tabsBuilt && !m_buildPosted) {
        // Later paints arrive too; the flag keeps this to one posted build.
        m_buildPosted = true;
        // A zero timer runs after the current paint has been handled, so the window shows first;
        // if input has built the tabs by then, the call returns at once.
        QTimer::singleShot(0, this, &TForm1::ensureTabsBuilt);
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // No command may run on tabs that are not built yet: whatever the player does first
    // builds them before it is handled.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        ensureTabsBuilt();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::buildFrame() {
    auto *inner = new QWidget(this);
    inner->setObjectName(u"Inner"_qs);
    setCentralWidget(inner);
    // The panel comes first in the order of controls, so Tab and Esc reach it before the tabs.
    m_rightPanel = new RightPanel(inner);
    m_rightPanel->setGeometry(InnerWidth - PanelWidth, 0, PanelWidth, InnerHeight);
    QWidget *header = makeHeader(inner, InnerWidth - PanelWidth);
    header->move(0, 0);

    m_pages = new QTabWidget(inner);
    m_pages->setObjectName(u"PageControl1"_qs);
    // y = 88 + 3 = 91; at 697 by 457 the area ends at x 705 and y 548, left of the panel.
    m_pages->setGeometry(8, HeaderHeight + 3, 697, 457);
    m_mainControls = new MainControlsTab(m_pages);
    m_generalControls = new GeneralControlsTab(m_pages);
    m_weapons1 = new WeaponsTab1(m_pages);
    m_weapons2 = new WeaponsTab2(m_pages);
    m_config = new ConfigTab(m_pages);
    m_aliases = new AliasesTab(m_pages);
    m_cycle = new CycleTab(m_pages);
    m_chat = new ChatTab(m_pages);
    m_pages->addTab(m_mainControls, u"Main Controls"_qs);
    m_pages->addTab(m_generalControls, u"General Controls"_qs);
    m_pages->addTab(m_weapons1, u"Weapons"_qs);
    m_pages->addTab(m_weapons2, u"Weapons"_qs);
    m_pages->addTab(m_config, u"Config"_qs);
    m_pages->addTab(m_aliases, u"aliases"_qs);
    m_pages->addTab(m_cycle, u"Cycle aliases"_qs);
    m_pages->addTab(m_chat, u"Chat && other"_qs);
    // Config is the tab in front at start, and it is not among the tabs ensureTabsBuilt builds.
    m_pages->setCurrentWidget(m_config);
}

void TForm1::connectCommands() {
    connect(m_config->bbCompile, &QPushButton::clicked, this, &TForm1::bbCompileClick);
    connect(m_config->bbClear, &QPushButton::clicked, this, &TForm1::bbClearClick);
    connect(m_rightPanel->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(m_rightPanel->bbLang, &QPushButton::clicked, this, &TForm1::bbLangClick);
    connect(m_rightPanel->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(m_menu.About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(m_menu.Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(m_menu.Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    // Created before the file menu is connected, because Open1Click, Save1Click and SaveAs1Click
    // forward to it.
    m_files = new FileCommands(m_config->CompileWnd, m_menu.Save1, m_dialogs, this);
    connect(m_menu.Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(m_menu.Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(m_menu.SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    connect(m_generalControls->ScrollBar1, &QScrollBar::valueChanged, this,
            &TForm1::ScrollBar1Change);
    // The script tools; the window owns them and they connect to their own buttons.
    new AliasCommands(m_aliases, m_config, this);
    // The lambdas read LangRussian at each call, so the tools follow language switches made later.
    new CycleCommands(
        m_cycle, m_config->CompileWnd, m_dialogs, [this] { return LangRussian; }, this);
    new ChatCommands(
        m_chat, m_config->CompileWnd, m_dialogs, [this] { return LangRussian; }, this);
    new KeyboardCommands(this, {m_config->CompileWnd, m_dialogs,
                                [this] {
                                    // Empty when no file is current; otherwise the file's folder,
                                    // such as "scripts" for "scripts/a.cfg".
                                    const QString file = m_files->CurrentFileName();
                                    return file.isEmpty() ? QString() : QFileInfo(file).path();
                                },
                                [this] { return LangRussian; }});
    auto *checks = new CheckCommands(m_config, this);
    // Brings the Config tab to the front before running the check; with checks as the context
    // object, the connection ends when checks is destroyed.
    connect(m_menu.CheckScript1, &QAction::triggered, checks, [this, checks] {
        m_pages->setCurrentWidget(m_config);
        checks->bbCheckClick();
    });
}

void TForm1::setSecondaryWindows(TForm3 *help, TAboutBox *about) {
    m_help = help;
    m_about = about;
}

QPlainTextEdit *TForm1::CompileWnd() const {
    return m_config->CompileWnd;
}

void TForm1::bbCompileClick() {
    const BusyCursor busy;
    // readSettings reads the form, buildConfig turns it into lines, and appendLines adds them as
    // one edit; the busy cursor stays until the block ends, even if a step throws.
    appendLines(m_config->CompileWnd, buildConfig(readSettings(this)));
    m_config->CompileWnd->setFocus();
}

void TForm1::bbClearClick() {
    m_files->clearText();
}

void TForm1::BitBtn1Click() {
    clearAll(*this);
}

void TForm1::bbLangClick() {
    switchLanguage(*this);
}

void TForm1::Button1Click() {
    if (!m_about)
        return;
    m_about->show();
    m_about->Label3->setText(u"Quorbind v2.04/1.1.0.8(1.3)"_qs);
}

void TForm1::About1Click() {
    Button1Click();
}

void TForm1::Help2Click() {
    if (!m_help)
        return;
    m_help->show();
    m_help->setWindowTitle(u"Help (Помощь) v2.04/1.1.0.8(1.3)"_qs);
}

// Goes through closeEvent, so unsaved text is checked as for any other close.
void TForm1::Exit1Click() {
    close();
}

void TForm1::Open1Click() {
    m_files->Open1Click();
}

void TForm1::Save1Click() {
    m_files->Save1Click();
}

void TForm1::SaveAs1Click() {
    m_files->SaveAs1Click();
}

void TForm1::CompileWndChange() {
    m_files->CompileWndChange();
}

QString TForm1::CurrentFileName() const {
    return m_files->CurrentFileName();
}

void TForm1::closeEvent(QCloseEvent *event) {
    // m_files exists here even under deferred building, because the filter builds the tabs when
    // the Close event arrives, before it reaches this handler; if mayDropText returns false, the
    // event is ignored and the window stays open.
    if (!m_files->mayDropText()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::ScrollBar1Change(int position) {
    // The bar's position counts tenths: 25 gives 2.5, and 30 gives 3.
    SensitivityValue = position / 10.0;
    // The general format with 15 significant digits: "3", "2.5" or "2,5" by the locale.
    m_generalControls->Label112->setText(QLocale().toString(SensitivityValue, 'g', 15));
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // Keys that the focused control did not use arrive here; a text area keeps both.
    if ((!enter && !escape) || event->modifiers() & ~Qt::KeypadModifier ||
        isTextArea(focusWidget())) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Enter clicks the first default-role button and Escape the first cancel-role one; if none is
    // found, the key is still taken.
    if (QPushButton *button = firstButtonWithRole(this, enter ? KeyRole::Default : KeyRole::Cancel))
        button->click();
    event->accept();
}

} // namespace quorbind
