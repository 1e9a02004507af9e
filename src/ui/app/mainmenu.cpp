/*
 * Builds the main window's menu bar with File, Edit, Game, Presets and Help, in that order, each
 * item appearing in the order it is added. Two helpers make every menu and item and give it an
 * object name and any shortcut. Items whose captions follow the language are registered with
 * captions as they are made. The Game menu and the convert item start with empty captions. The
 * returned MainMenu holds plain pointers to actions and menus owned by the menus and the window's
 * menu bar.
 */
#include "ui/app/mainmenu.h"

#include "ui/language/captionedcontrols.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The object name is a fixed handle for the action that does not change when the caption is
// translated. The default empty sequence leaves the item with no key.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                 const QKeySequence &shortcut = {}) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    // The menu shows the shortcut beside the caption.
    action->setShortcut(shortcut);
    return action;
}

// The menu bar owns each menu it adds, and the object name gives the menu the same fixed handle
// its items get.
QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption) {
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

} // namespace

MainMenu makeMainMenu(QMainWindow *window, CaptionedControls &captions) {
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(u"MainMenu1"_s);
    MainMenu menu;
    QMenu *file = captions.add(Caption::FileMenu, addMenu(bar, u"File1"_s, u"&File"_s));
    // Save As and Quit have no standard key on Windows: the keys are spelled out so that
    // every system has the same ones.
    menu.openItem =
        captions.add(Caption::OpenItem, addItem(file, u"Open1"_s, u"&Open"_s, QKeySequence::Open));
    menu.recentFilesMenu = file->addMenu(u"&Recent files"_s);
    menu.recentFilesMenu->setObjectName(u"Recent1"_s);
    menu.saveItem =
        captions.add(Caption::SaveItem, addItem(file, u"Save1"_s, u"&Save"_s, QKeySequence::Save));
    // The shortcut is set but Save starts disabled, and a disabled action's shortcut does not
    // fire, so Ctrl+S does nothing until Save is enabled.
    menu.saveItem->setEnabled(false);
    menu.saveAsItem =
        captions.add(Caption::SaveAsItem, addItem(file, u"SaveAs1"_s, u"Save &As"_s,
                                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    menu.readSettingsItem = addItem(file, u"ReadSettings1"_s, u"Read settings from script"_s);
    menu.checkScriptItem = captions.add(Caption::CheckScriptItem,
                                        addItem(file, u"CheckScript1"_s, u"&Check script"_s));
    // Its caption comes with the command.
    menu.convertItem = addItem(file, u"ConvertGame1"_s, QString());
    menu.keyboardPictureItem = captions.add(
        Caption::KeyboardPictureItem, addItem(file, u"KeyboardPicture1"_s, u"&Keyboard picture"_s));
    menu.exportKeyboardPictureItem = captions.add(
        Caption::ExportKeyboardPictureItem,
        addItem(file, u"ExportKeyboardPicture1"_s, u"Export keyboard picture\u2026"_s));
    menu.exitItem = captions.add(Caption::ExitItem, addItem(file, u"Exit1"_s, u"&Exit"_s,
                                                            QKeySequence(Qt::CTRL | Qt::Key_Q)));
    QMenu *edit = captions.add(Caption::EditMenu, addMenu(bar, u"Edit1"_s, u"&Edit"_s));
    menu.undoItem = addItem(edit, u"UndoForm1"_s, u"&Undo"_s);
    menu.redoItem = addItem(edit, u"RedoForm1"_s, u"&Redo"_s);
    // Its items and caption come with the form's game choice.
    menu.gameMenu = addMenu(bar, u"Game1"_s, QString());
    QMenu *presets = captions.add(Caption::PresetsMenu, addMenu(bar, u"Presets1"_s, u"&Presets"_s));
    menu.gameDefaultsItem = captions.add(Caption::GameDefaultsItem,
                                         addItem(presets, u"GameDefaults1"_s, u"Game defaults"_s));
    QMenu *help = captions.add(Caption::HelpMenu, addMenu(bar, u"Help1"_s, u"&Help"_s));
    menu.helpItem = captions.add(Caption::HelpItem,
                                 addItem(help, u"Help2"_s, u"Help"_s, QKeySequence(Qt::Key_F1)));
    menu.aboutItem = captions.add(Caption::AboutItem, addItem(help, u"About1"_s, u"&About..."_s));
    // Returned by value. The struct holds only pointers, so the copy points at the same actions
    // and menus.
    return menu;
}

} // namespace quorbind
