#include "ui/app/mainwindow.h"

#include "builder/configbuilder.h"
#include "model/versiontext.h"
#include "ui/app/aboutwindow.h"
#include "ui/app/header.h"
#include "ui/app/helpwindow.h"
#include "ui/app/keyboardfocus.h"
#include "ui/app/rightpanel.h"
#include "ui/commands/aliascommands.h"
#include "ui/commands/chatcommands.h"
#include "ui/commands/checkcommands.h"
#include "ui/commands/clearall.h"
#include "ui/commands/convertcommands.h"
#include "ui/commands/cyclecommands.h"
#include "ui/commands/filecommands.h"
#include "ui/commands/gamedefaults.h"
#include "ui/commands/keyboardcommands.h"
#include "ui/commands/pickerrefusal.h"
#include "ui/commands/readcommands.h"
#include "ui/commands/sharedkeymarks.h"
#include "ui/commands/undooffer.h"
#include "ui/files/filedrop.h"
#include "ui/files/recentmenu.h"
#include "ui/form/formcontrols.h"
#include "ui/form/formundo.h"
#include "ui/form/gamechoice.h"
#include "ui/form/keypicker.h"
#include "ui/form/sensitivitybar.h"
#include "ui/language/language.h"
#include "ui/language/languageswitch.h"
#include "ui/tabs/aliasestab.h"
#include "ui/tabs/chattab.h"
#include "ui/tabs/configtab.h"
#include "ui/tabs/cycletab.h"
#include "ui/tabs/generalcontrolstab.h"
#include "ui/tabs/maincontrolstab.h"
#include "ui/tabs/radiotab.h"
#include "ui/tabs/weaponstab1.h"
#include "ui/tabs/weaponstab2.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/standardbuttons.h"
#include "ui/widgets/textareas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The area under the menu bar; the frame around it makes the window 800 by 600.
constexpr int InnerWidth = 792;
constexpr int InnerHeight = 554;
constexpr int PanelWidth = 80;
constexpr int HeaderHeight = 88;

// Restores the cursor however the command ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

bool isTextArea(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit *>(widget))
            return true;
    }
    return false;
}

} // namespace

MainWindow::MainWindow(Dialogs *dialogs, QWidget *parent, TabBuilding building)
    : QMainWindow(parent), m_dialogs(dialogs), m_language(new WindowLanguage(this)) {
    setObjectName(u"Form1"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    // Captions follow the language from the start, so that a language kept from the last run
    // shows on the first paint; the tabs built after it take it when they are built.
    new LanguageCaptions(m_controls.captions, m_controls, *m_language);
    m_menu = makeMainMenu(this, m_controls.captions);
    buildFrame();
    // After the frame: its pictures are read ahead, and the icon is one of them.
    setWindowIcon(programIcon());
    // The file commands put the script's encoding into the status bar, under the frame.
    m_files = new FileCommands(m_config->scriptArea, m_menu.saveItem, m_dialogs, this);
    m_controls.captions.add(Caption::EncodingButtonTip, m_files->encodingButton());
    // Tab reaches the status bar at the bottom after the panel at the right.
    setTabOrder(m_rightPanel->aboutButton, m_files->encodingButton());
    connect(m_files, &FileCommands::stateChanged, this, &MainWindow::updateTitle);
    updateTitle();
    m_recent = new RecentMenu(m_menu.recentFilesMenu, m_dialogs, this, *m_language,
                              [this](const QString &path) { return openFile(path); });
    connect(m_files, &FileCommands::fileUsed, m_recent, &RecentMenu::add);
    auto *drop = new FileDrop([this](const QString &path) { openFile(path); }, this);
    drop->watch(this);
    drop->watch(m_config->scriptArea->viewport());
    // The status bar keeps the height it has now, so that what it shows later (the undo offer)
    // never takes a line from the tabs above it.
    statusBar()->setFixedHeight(statusBar()->sizeHint().height());
    setFixedSize(InnerWidth, InnerHeight + menuBar()->sizeHint().height() + statusBar()->height());
    if (building == TabBuilding::Now)
        ensureTabsBuilt();
    else
        QApplication::instance()->installEventFilter(this);
    focusFirstControl(m_pages);
}

void MainWindow::ensureTabsBuilt() {
    if (m_tabsBuilt)
        return;
    m_tabsBuilt = true;
    QApplication::instance()->removeEventFilter(this);
    for (DeferredTab *tab : deferredTabs())
        tab->ensureBuilt();
    connectCommands();
    Q_EMIT allTabsBuilt();
}

QList<DeferredTab *> MainWindow::deferredTabs() const {
    return {m_mainControls, m_generalControls, m_weapons1, m_weapons2,
            m_aliases,      m_cycle,           m_chat,     m_radio};
}

bool MainWindow::event(QEvent *event) {
    // The first paint has put the window on the screen: the rest of the tabs come next.
    if (event->type() == QEvent::Paint && !m_tabsBuilt && !m_buildPosted) {
        m_buildPosted = true;
        QTimer::singleShot(0, this, &MainWindow::ensureTabsBuilt);
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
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

void MainWindow::buildFrame() {
    auto *inner = new QWidget(this);
    inner->setObjectName(u"Inner"_s);
    setCentralWidget(inner);
    // The panel comes first in the order of controls, so Tab and Esc reach it before the tabs.
    m_rightPanel = new RightPanel(inner);
    m_rightPanel->setGeometry(InnerWidth - PanelWidth, 0, PanelWidth, InnerHeight);
    m_header = makeHeader(inner, InnerWidth - PanelWidth);
    m_header.strip->move(0, 0);

    m_pages = new QTabWidget(inner);
    m_pages->setObjectName(u"PageControl1"_s);
    m_pages->setGeometry(8, HeaderHeight + 3, 697, 457);
    m_mainControls = new MainControlsTab(m_controls, m_pages);
    m_generalControls = new GeneralControlsTab(m_controls, m_pages);
    m_weapons1 = new WeaponsTab1(m_controls, m_pages);
    m_weapons2 = new WeaponsTab2(m_controls, m_pages);
    m_config = new ConfigTab(m_pages);
    m_aliases = new AliasesTab(m_controls, m_pages);
    m_cycle = new CycleTab(m_controls, m_pages);
    m_chat = new ChatTab(m_controls, m_pages);
    m_radio = new RadioTab(m_controls, m_pages);
    m_pages->addTab(m_mainControls, u"Main Controls"_s);
    m_pages->addTab(m_generalControls, u"General Controls"_s);
    m_pages->addTab(m_weapons1, u"Weapons"_s);
    m_pages->addTab(m_weapons2, u"Weapons"_s);
    m_pages->addTab(m_config, u"Config"_s);
    m_pages->addTab(m_aliases, u"aliases"_s);
    m_pages->addTab(m_cycle, u"Cycle aliases"_s);
    m_pages->addTab(m_chat, u"Chat && other"_s);
    m_pages->addTab(m_radio, u"Radio"_s);
    CaptionedControls &captions = m_controls.captions;
    const std::pair<Caption, QWidget *> pages[] = {{Caption::MainControlsTab, m_mainControls},
                                                   {Caption::GeneralControlsTab, m_generalControls},
                                                   {Caption::WeaponsTab1, m_weapons1},
                                                   {Caption::WeaponsTab2, m_weapons2},
                                                   {Caption::ConfigTab, m_config},
                                                   {Caption::AliasesTab, m_aliases},
                                                   {Caption::CycleAliasesTab, m_cycle},
                                                   {Caption::ChatTab, m_chat},
                                                   {Caption::RadioTab, m_radio}};
    for (const auto &[caption, page] : pages)
        captions.add(caption, page);
    captions.add(Caption::CreateButton, m_config->createButton);
    captions.add(Caption::ClearButton, m_config->clearButton);
    captions.add(Caption::InsertAliasButton, m_config->insertAliasButton);
    captions.add(Caption::CheckButton, m_config->checkButton);
    captions.add(Caption::ReadButton, m_config->readButton);
    captions.add(Caption::ExitButton, m_rightPanel->exitButton);
    captions.add(Caption::ClearAllButton, m_rightPanel->clearAllButton);
    captions.add(Caption::AboutButton, m_rightPanel->aboutButton);
    m_pages->setCurrentWidget(m_config);
    // The game version is part of the form: it lives under the pages with the other controls.
    m_controls.game = new GameChoice(m_pages);
    m_controls.game->addTo(m_menu.gameMenu);
    connect(m_controls.game, &GameChoice::changed, this, [this](GameVersion version) {
        showGame(m_header, version);
        showActionsOf(version);
    });
    showActionsOf(m_controls.game->version());
    connect(m_language, &WindowLanguage::changed, this, [this] {
        m_controls.game->retranslate();
        showGame(m_header, m_controls.game->version());
    });
}

void MainWindow::connectCommands() {
    showActionsOf(m_controls.game->version());
    connect(m_config->createButton, &QPushButton::clicked, this, &MainWindow::appendCreatedScript);
    connect(m_config->clearButton, &QPushButton::clicked, m_files, &FileCommands::clearText);
    m_formUndo = new FormUndo(m_pages, this);
    new UndoOffer(*m_formUndo, {m_menu.undoItem, m_menu.redoItem}, statusBar(), *m_language, this);
    connect(m_rightPanel->clearAllButton, &QPushButton::clicked, this, [this] {
        m_formUndo->run(QT_TRANSLATE_NOOP("FormUndo", "Clear all"),
                        [this] { clearAll(m_controls); });
    });
    // Choosing another game is one step of the form's undo, as the commands that change it are.
    connect(m_controls.game, &GameChoice::chosen, this, [this](GameVersion, GameVersion to) {
        m_formUndo->run(QT_TRANSLATE_NOOP("FormUndo", "Game version"),
                        [this, to] { m_controls.game->setVersion(to); });
    });
    connect(m_menu.gameDefaultsItem, &QAction::triggered, this, [this] {
        m_formUndo->run(QT_TRANSLATE_NOOP("FormUndo", "Game defaults"),
                        [this] { applyGameDefaults(m_controls); });
    });
    connect(m_rightPanel->languageButton, &QPushButton::clicked, m_language,
            &WindowLanguage::switchToNext);
    connect(m_rightPanel->aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(m_menu.aboutItem, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_menu.helpItem, &QAction::triggered, this, &MainWindow::showHelp);
    connect(m_menu.exitItem, &QAction::triggered, this, &MainWindow::close);
    connect(m_menu.openItem, &QAction::triggered, m_files, &FileCommands::open);
    connect(m_menu.saveItem, &QAction::triggered, m_files, &FileCommands::save);
    connect(m_menu.saveAsItem, &QAction::triggered, m_files, &FileCommands::saveAs);
    connect(m_language, &WindowLanguage::changed, m_generalControls,
            &GeneralControlsTab::retranslate);
    letTabLeaveTextAreas(this);
    connect(m_language, &WindowLanguage::changed, this, [this] { retranslatePickers(this); });
    // The script tools; the window owns them and they connect to their own buttons.
    new AliasCommands(m_aliases, m_config, m_dialogs, this);
    new CycleCommands(m_cycle, m_config->scriptArea, m_dialogs, *m_language, this);
    new ChatCommands(m_chat, m_config->scriptArea, m_dialogs, this);
    new KeyboardCommands(this, m_menu.keyboardPictureItem, m_menu.exportKeyboardPictureItem,
                         {m_config->scriptArea, m_dialogs,
                          [this] { return m_files->currentFileName(); }, *m_language});
    new ReadCommands({m_controls, *m_cycle, *m_config, *m_pages, *m_formUndo},
                     m_menu.readSettingsItem, *m_language, m_dialogs, this);
    auto *converting = new ConvertCommands(
        {*m_config, *m_pages, m_controls, *m_formUndo, m_dialogs}, m_menu.convertItem, this);
    connect(m_language, &WindowLanguage::changed, converting, &ConvertCommands::writeCaptions);
    // A key picked for two actions shows on both pickers as it is picked.
    QList<SharedKeyMarks::Row> rows;
    for (const Action action : allActions())
        rows << SharedKeyMarks::Row{m_controls.picker(action), m_controls.label(action)};
    auto *sharedKeys = new SharedKeyMarks(rows, this);
    connect(m_language, &WindowLanguage::changed, sharedKeys, &SharedKeyMarks::update);
    auto *checks = new CheckCommands(m_config, this);
    // Text in a picker that names no key is never taken as an empty picker.
    checks->setPrecondition(
        [this] { return !refuseUnknownKeys(findChildren<KeyPicker *>(), m_dialogs); });
    connect(m_language, &WindowLanguage::changed, checks, &CheckCommands::rewordFindings);
    // A file opened is shown where the player reads it, without the findings of the text before.
    connect(m_files, &FileCommands::fileShown, this, [this, checks] {
        m_pages->setCurrentWidget(m_config);
        checks->forgetFindings();
    });
    connect(m_menu.checkScriptItem, &QAction::triggered, checks, [this, checks] {
        m_pages->setCurrentWidget(m_config);
        checks->runCheck();
    });
}

void MainWindow::showActionsOf(GameVersion version) {
    m_pages->setTabVisible(m_pages->indexOf(m_radio),
                           isAvailable(actionInfo(Action::RadioGo), version));
    // The tabs not built yet show the version when connectCommands() calls again.
    if (m_tabsBuilt)
        m_controls.showActionsOf(version);
}

void MainWindow::setSecondaryWindows(HelpWindow *help, AboutWindow *about) {
    m_help = help;
    m_about = about;
    if (help)
        followLanguage(help, help->captions, *m_language);
    if (about)
        followLanguage(about, about->captions, *m_language);
    // The help speaks the window's language.
    if (m_help)
        connect(m_language, &WindowLanguage::changed, m_help, &HelpWindow::showHelpText);
}

QPlainTextEdit *MainWindow::scriptArea() const {
    return m_config->scriptArea;
}

double MainWindow::sensitivityValue() const {
    return m_controls.sensitivity ? m_controls.sensitivity->value() / 10.0 : 0.0;
}

void MainWindow::appendCreatedScript() {
    if (refuseUnknownKeys(m_controls.pickers(), m_dialogs))
        return;
    const BusyCursor busy;
    appendLines(m_config->scriptArea, buildConfig(readSettings(m_controls)));
    m_config->scriptArea->setFocus();
}

void MainWindow::showAbout() {
    if (!m_about)
        return;
    m_about->show();
    m_about->versionLabel->setText(u"Quorbind "_s + programVersion());
}

void MainWindow::showHelp() {
    if (!m_help)
        return;
    m_help->show();
    m_help->setWindowTitle(HelpWindow::tr("Help (Помощь)") + u' ' + programVersion());
}

QString MainWindow::currentFileName() const {
    return m_files->currentFileName();
}

bool MainWindow::openFile(const QString &path) {
    return m_files->openFile(path);
}

void MainWindow::updateTitle() {
    QString title = u"Quorbind "_s + programVersion() + u" by Dalvorenk"_s;
    if (const QString &file = m_files->currentFileName(); !file.isEmpty())
        title += u" - "_s + QFileInfo(file).fileName();
    if (m_files->hasUnsavedWork())
        title += u'*';
    if (title != windowTitle())
        setWindowTitle(title);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!m_files->mayDropText()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // Keys that the focused control did not use arrive here; a text area keeps both.
    if ((!enter && !escape) || event->modifiers() & ~Qt::KeypadModifier ||
        isTextArea(focusWidget())) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (QPushButton *button = firstButtonWithRole(this, enter ? KeyRole::Default : KeyRole::Cancel))
        button->click();
    event->accept();
}

} // namespace quorbind
