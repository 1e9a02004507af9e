#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace quorbind {

// The main window's menu bar, MainMenu1, and its commands.
struct MainMenu {
    QAction *Open1 = nullptr;
    QMenu *Recent1 = nullptr; // the files last opened or saved
    QAction *Save1 = nullptr; // disabled until there is something to save
    QAction *SaveAs1 = nullptr;
    QAction *ReadSettings1 = nullptr; // the form's settings from the script, as "Read"
    QAction *CheckScript1 = nullptr;  // runs the script checks, as the Config tab's "Check"
    QAction *Exit1 = nullptr;
    QAction *UndoForm1 = nullptr;     // takes back the last command that changed the form
    QAction *GameDefaults1 = nullptr; // the game's own default keys in the pickers
    QAction *Help2 = nullptr;
    QAction *About1 = nullptr;
};

MainMenu makeMainMenu(QMainWindow *window);

} // namespace quorbind
