#pragma once

#include "model/gameversion.h"

#include <QActionGroup>

#include <array>

class QAction;
class QMenu;

namespace quorbind {

// The game version the form is for, chosen in the Game menu: one checkable item per version,
// one of them checked. It is part of the form: it lives under the form's controls, so the
// form's snapshot, its undo and what is kept between runs take it with the rest.
class GameChoice : public QActionGroup {
    Q_OBJECT
  public:
    // The items, DefaultGameVersion checked, owned by this group under `form`.
    explicit GameChoice(QObject *form);

    GameVersion version() const { return m_version; }
    // Checks the version's item; the same version changes nothing.
    void setVersion(GameVersion version);
    QAction *item(GameVersion version) const { return m_items[static_cast<int>(version)]; }
    // Puts the items into the menu, in the order of the versions; the menu's caption comes
    // with them.
    void addTo(QMenu *menu);
    // The menu's and the items' captions in the current language.
    void retranslate();

  Q_SIGNALS:
    // The form is for another version now, by the menu or by a command.
    void changed(GameVersion version);
    // The player chose `to` in the menu while the form is for `from`; the form takes it when
    // the receiver calls setVersion(to). With no receiver, it takes it at once.
    void chosen(GameVersion from, GameVersion to);

  private:
    std::array<QAction *, GameVersions.size()> m_items = {};
    GameVersion m_version = DefaultGameVersion;
    QMenu *m_menu = nullptr;
};

// The game as the window names it: "Counter-Strike 1.6", "Condition Zero".
QString gameName(GameVersion version);

} // namespace quorbind
