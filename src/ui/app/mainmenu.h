#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace quorbind {

class CaptionedControls;

// The main window's menu bar, MainMenu1, and its commands.
struct MainMenu {
    QAction *openItem = nullptr;
    QMenu *recentFilesMenu = nullptr; // the files last opened or saved
    QAction *saveItem = nullptr;      // disabled until there is something to save
    QAction *saveAsItem = nullptr;
    QAction *readSettingsItem = nullptr;    // the form's settings from the script, as "Read"
    QAction *checkScriptItem = nullptr;     // runs the script checks, as the Config tab's "Check"
    QAction *convertItem = nullptr;         // the script rewritten for another game version
    QAction *keyboardPictureItem = nullptr; // the keyboard view in a window of its own
    QAction *exportKeyboardPictureItem = nullptr; // that view saved as a picture
    QAction *exitItem = nullptr;
    QAction *undoItem = nullptr;         // takes back the last command that changed the form
    QAction *redoItem = nullptr;         // does the last command taken back again
    QMenu *gameMenu = nullptr;           // the game version the form is for (GameChoice)
    QAction *gameDefaultsItem = nullptr; // the game's own default keys in the pickers
    QAction *helpItem = nullptr;
    QAction *aboutItem = nullptr;
};

// Makes the menu bar; the captions that follow the language are added to `captions`.
MainMenu makeMainMenu(QMainWindow *window, CaptionedControls &captions);

} // namespace quorbind
