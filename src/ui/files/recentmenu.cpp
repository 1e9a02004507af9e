#include "ui/files/recentmenu.h"

#include "ui/files/dialogs.h"
#include "ui/language/language.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace quorbind {

RecentMenu::RecentMenu(QMenu *menu, Dialogs *dialogs, QWidget *window,
                       const WindowLanguage &language, Opener open)
    : QObject(menu), m_menu(menu), m_dialogs(dialogs), m_window(window), m_open(std::move(open)) {
    connect(&language, &WindowLanguage::changed, this, &RecentMenu::writeCaption);
    writeCaption();
    rebuild();
}

void RecentMenu::setPaths(const QStringList &paths) {
    m_files = RecentFiles(paths);
    rebuild();
}

void RecentMenu::add(const QString &path) {
    const QStringList before = m_files.paths();
    m_files.add(path);
    if (m_files.paths() == before)
        return;
    rebuild();
    Q_EMIT changed();
}

void RecentMenu::choose(const QString &path) {
    if (QFileInfo(path).isFile()) {
        m_open(path);
        return;
    }
    m_files.remove(path);
    rebuild();
    Q_EMIT changed();
    if (m_dialogs) {
        const QString text =
            tr("The file %1 no longer exists; it is taken off the list of recent files.")
                .arg(QDir::toNativeSeparators(path));
        m_dialogs->showMessage(m_window, text);
    }
}

void RecentMenu::rebuild() {
    m_menu->clear();
    int number = 0;
    for (const QString &path : m_files.paths()) {
        ++number;
        // "&&" shows an ampersand of the path rather than marking a key.
        QAction *item = m_menu->addAction(u"&%1 "_s.arg(number) +
                                          QDir::toNativeSeparators(path).replace(u'&', u"&&"_s));
        item->setObjectName(u"RecentFile%1"_s.arg(number));
        item->setData(path);
        // Choosing rebuilds the menu: the item must be done with its signal before it goes.
        connect(
            item, &QAction::triggered, this, [this, path] { choose(path); }, Qt::QueuedConnection);
    }
    m_menu->setEnabled(number > 0);
}

void RecentMenu::writeCaption() {
    m_menu->setTitle(tr("&Recent files"));
}

} // namespace quorbind
