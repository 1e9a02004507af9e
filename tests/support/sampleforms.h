#pragma once

// Forms filled the way a player who uses everything would fill them, shared by the tests and
// the benchmarks that run whole generated scripts.

#include "model/actions.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "tools/buyalias.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorbind::samples {

// Every key picker of the game version on a key of its own (the console key is bound by every
// script already), the given info boxes ticked, a sensitivity and a name.
inline Settings everyPickerSet(const QList<InfoOption> &ticked,
                               GameVersion game = DefaultGameVersion) {
    QStringList keys = KeyNames();
    keys.removeAll(QStringLiteral("`"));
    Settings settings;
    settings.game = game;
    qsizetype next = 0;
    for (const Action action : actionsOf(game))
        settings.keys.insert(action, keys.at(next++));
    for (const InfoOption box : ticked)
        settings.ticked.insert(box);
    settings.sensitivityTenths = 25;
    settings.playerName = QStringLiteral("Player One");
    return settings;
}

// The same with every info box ticked.
inline Settings everyPickerSet(GameVersion game = DefaultGameVersion) {
    QList<InfoOption> ticked;
    for (const InfoOptionInfo &box : InfoOptions)
        ticked << box.id;
    return everyPickerSet(ticked, game);
}

// A buy alias that buys a rifle, a pistol, their clips, armour and every piece of equipment.
inline BuyAliasInputs richBuyAlias(const QString &key, GameVersion game = DefaultGameVersion) {
    BuyAliasInputs inputs;
    inputs.game = game;
    inputs.name = QStringLiteral("buyAK");
    // CV-47/M4A1 in either version's list.
    inputs.primaryWeapon = int(primaryWeaponActions(game).indexOf(Action::BuyAk47OrM4a1));
    inputs.secondaryWeapon = 4;
    inputs.primaryClips = 6;
    inputs.secondaryClips = 2;
    inputs.armor = 1;
    inputs.flashbangs = 1;
    inputs.he = inputs.smoke = inputs.defusalKit = inputs.nightVision = true;
    inputs.key = key;
    return inputs;
}

} // namespace quorbind::samples
