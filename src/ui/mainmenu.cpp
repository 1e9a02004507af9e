#include "ui/mainmenu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quorbind {
namespace {

QAction *addItem(QMenu *menu, const QString &name, const QString &caption) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption) {
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

} // namespace

MainMenu makeMainMenu(QMainWindow *window) {
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(u"MainMenu1"_qs);
    MainMenu menu;
    QMenu *file = addMenu(bar, u"File1"_qs, u"&File"_qs);
    menu.Open1 = addItem(file, u"Open1"_qs, u"&Open"_qs);
    menu.Save1 = addItem(file, u"Save1"_qs, u"&Save"_qs);
    menu.Save1->setEnabled(false);
    menu.SaveAs1 = addItem(file, u"SaveAs1"_qs, u"Save &As"_qs);
    menu.CheckScript1 = addItem(file, u"CheckScript1"_qs, u"&Check script"_qs);
    menu.Exit1 = addItem(file, u"Exit1"_qs, u"&Exit"_qs);
    QMenu *help = addMenu(bar, u"Help1"_qs, u"&Help"_qs);
    menu.Help2 = addItem(help, u"Help2"_qs, u"Help"_qs);
    menu.About1 = addItem(help, u"About1"_qs, u"&About..."_qs);
    return menu;
}

} // namespace quorbind
