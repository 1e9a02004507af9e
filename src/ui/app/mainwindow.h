#pragma once

#include "ui/app/header.h"
#include "ui/app/mainmenu.h"
#include "ui/form/formcontrols.h"
#include "ui/language/language.h"

#include <QList>
#include <QMainWindow>

class QPlainTextEdit;
class QTabWidget;

namespace quorbind {

class AliasesTab;
class ChatTab;
class ConfigTab;
class CycleTab;
class DeferredTab;
class Dialogs;
class FileCommands;
class FormUndo;
class GeneralControlsTab;
class MainControlsTab;
class RadioTab;
class RecentMenu;
class RightPanel;
class AboutWindow;
class HelpWindow;
class WeaponsTab1;
class WeaponsTab2;

// The main window: header, right panel, the eight tabs and the menu. It owns the language
// and the commands, and routes Enter and Esc to the buttons of their kinds.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // When the tabs that are not in front get their controls: at once, or right after the
    // window has first been painted, so that the player sees it sooner. Either way they are
    // all built before the window handles any input.
    enum class TabBuilding { Now, AfterFirstPaint };

    // dialogs answers the questions that commands ask; it may be null where none is asked.
    explicit MainWindow(Dialogs *dialogs, QWidget *parent = nullptr,
                        TabBuilding building = TabBuilding::Now);

    // Builds the controls of every tab, if that has not happened yet.
    void ensureTabsBuilt();
    bool tabsBuilt() const { return m_tabsBuilt; }

    // The help and About windows that the Help menu and "About" show.
    void setSecondaryWindows(HelpWindow *help, AboutWindow *about);

    Dialogs *dialogs() const { return m_dialogs; }
    const MainMenu &mainMenu() const { return m_menu; }
    RightPanel *rightPanel() const { return m_rightPanel; }
    QTabWidget *pages() const { return m_pages; }
    MainControlsTab *mainControlsTab() const { return m_mainControls; }
    GeneralControlsTab *generalControlsTab() const { return m_generalControls; }
    WeaponsTab1 *weaponsTab1() const { return m_weapons1; }
    WeaponsTab2 *weaponsTab2() const { return m_weapons2; }
    ConfigTab *configTab() const { return m_config; }
    AliasesTab *aliasesTab() const { return m_aliases; }
    CycleTab *cycleTab() const { return m_cycle; }
    ChatTab *chatTab() const { return m_chat; }
    RadioTab *radioTab() const { return m_radio; }
    // The script area, CompileWnd.
    QPlainTextEdit *scriptArea() const;
    // The controls that "Create" reads, by the action or option they stand for.
    const FormControls &formControls() const { return m_controls; }
    FormControls &formControls() { return m_controls; }
    // The form's undo step: commands that change many controls record the form first.
    FormUndo *formUndo() const { return m_formUndo; }
    // The language the window speaks; the Language button switches it.
    WindowLanguage &language() const { return *m_language; }

    // The sensitivity that "Create" writes, from the scroll bar's tenths.
    double sensitivityValue() const;
    // The file that "&Save" writes: empty until a file is opened or saved with "Save &As".
    QString currentFileName() const;
    // Opens a script as Open does once it is chosen (the command line, a dropped file).
    bool openFile(const QString &path);
    // File → Recent.
    RecentMenu *recentMenu() const { return m_recent; }

    // "Create": the whole script appended to the script area.
    void appendCreatedScript();
    // "About" and "&About": the About window, with the version.
    void showAbout();
    // "&Help": the help window.
    void showHelp();

  Q_SIGNALS:
    // Every tab has its controls now; what the first view does not need can follow.
    void allTabsBuilt();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    // "&Exit", "&Close" and the close box all end here; unsaved work is not dropped unasked.
    void closeEvent(QCloseEvent *event) override;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildFrame();
    void connectCommands();
    // The program's caption, then the file's name and a mark while the text is unsaved.
    void updateTitle();
    // Shows the pickers, and the Radio tab, of the actions the game version has.
    void showActionsOf(GameVersion version);
    QList<DeferredTab *> deferredTabs() const;
    bool m_tabsBuilt = false;
    bool m_buildPosted = false;

    Dialogs *m_dialogs;
    HelpWindow *m_help = nullptr;
    AboutWindow *m_about = nullptr;
    MainMenu m_menu;
    RightPanel *m_rightPanel = nullptr;
    QTabWidget *m_pages = nullptr;
    MainControlsTab *m_mainControls = nullptr;
    GeneralControlsTab *m_generalControls = nullptr;
    WeaponsTab1 *m_weapons1 = nullptr;
    WeaponsTab2 *m_weapons2 = nullptr;
    ConfigTab *m_config = nullptr;
    AliasesTab *m_aliases = nullptr;
    CycleTab *m_cycle = nullptr;
    ChatTab *m_chat = nullptr;
    RadioTab *m_radio = nullptr;
    FileCommands *m_files = nullptr;
    RecentMenu *m_recent = nullptr;
    FormControls m_controls;
    FormUndo *m_formUndo = nullptr;
    WindowLanguage *m_language = nullptr;
    Header m_header;
};

} // namespace quorbind
