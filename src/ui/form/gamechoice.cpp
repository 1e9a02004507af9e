/*
 * Builds an exclusive group of checkable menu items, one per game version, and tracks the current
 * version in m_version. A choice made in the menu either goes out through `chosen` for a receiver
 * to accept or refuse, or is applied at once. After that, the check mark is put back on whatever
 * version is current.
 */
#include "ui/form/gamechoice.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMetaMethod>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

struct GameItem {
    const char16_t *objectName;
    // The menu's caption, with its mnemonic.
    const char *caption;
};

constexpr GameItem GameItems[] = {
    {u"GameCs13", QT_TRANSLATE_NOOP("GameChoice", "Counter-Strike 1.&3")},
    {u"GameCs15", QT_TRANSLATE_NOOP("GameChoice", "Counter-Strike 1.&5")},
    {u"GameCs16", QT_TRANSLATE_NOOP("GameChoice", "Counter-Strike 1.&6")},
    {u"GameCz", QT_TRANSLATE_NOOP("GameChoice", "Condition &Zero")},
};
// Items are indexed by the version's integer value, so entry i serves the version whose value is
// i. This assert checks only the count.
static_assert(std::size(GameItems) == GameVersions.size(), "one menu item per game version");

} // namespace

QString gameName(GameVersion version) {
    // Removing '&' drops the mnemonic marker: "Counter-Strike 1.&6" becomes "Counter-Strike 1.6".
    return QCoreApplication::translate("GameChoice", GameItems[static_cast<int>(version)].caption)
        .remove(u'&');
}

GameChoice::GameChoice(QObject *form) : QActionGroup(form) {
    setObjectName(u"GameVersion"_s);
    setExclusionPolicy(ExclusionPolicy::Exclusive);
    for (const GameVersionInfo &info : GameVersions) {
        auto *item = new QAction(this);
        item->setObjectName(QString::fromUtf16(GameItems[static_cast<int>(info.id)].objectName));
        item->setCheckable(true);
        // Only the item of the starting version begins checked.
        item->setChecked(info.id == m_version);
        addAction(item);
        m_items[static_cast<int>(info.id)] = item;
    }
    // The menu has checked the item already; the form follows only through setVersion(), so
    // that whoever receives `chosen` sees the form as it was.
    connect(this, &QActionGroup::triggered, this, [this](QAction *chosenItem) {
        for (const GameVersionInfo &info : GameVersions) {
            // Triggering the item that is already current does nothing.
            if (item(info.id) != chosenItem || info.id == m_version)
                continue;
            // With a receiver connected, m_version stays as it is here; the form changes only if
            // the receiver calls setVersion().
            if (isSignalConnected(QMetaMethod::fromSignal(&GameChoice::chosen)))
                Q_EMIT chosen(m_version, info.id);
            else
                setVersion(info.id);
            // A receiver that kept the form as it was puts the check back.
            item(m_version)->setChecked(true);
        }
    });
    retranslate();
}

void GameChoice::setVersion(GameVersion version) {
    // The item is checked even when the version is unchanged, which restores a check that the menu
    // had moved.
    item(version)->setChecked(true);
    if (version == m_version)
        return;
    m_version = version;
    Q_EMIT changed(version);
}

void GameChoice::addTo(QMenu *menu) {
    m_menu = menu;
    for (QAction *each : m_items)
        menu->addAction(each);
    // The menu's title can only be set once the menu is known.
    retranslate();
}

void GameChoice::retranslate() {
    if (m_menu)
        m_menu->setTitle(QCoreApplication::translate("GameChoice", "&Game"));
    for (const GameVersionInfo &info : GameVersions)
        item(info.id)->setText(QCoreApplication::translate(
            "GameChoice", GameItems[static_cast<int>(info.id)].caption));
}

} // namespace quorbind
