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

// Every key picker on a key of its own (the console key is bound by every script already),
// the given info boxes ticked, a sensitivity and a name.
inline Settings everyPickerSet(const QList<InfoOption> &ticked) {
    QStringList keys = KeyNames();
    keys.removeAll(QStringLiteral("`"));
    Settings settings;
    for (const Action action : allActions())
        settings.keys.insert(action, keys.at(static_cast<int>(action)));
    for (const InfoOption box : ticked)
        settings.ticked.insert(box);
    settings.sensitivityTenths = 25;
    settings.playerName = QStringLiteral("Player One");
    return settings;
}

// The same with every info box ticked.
inline Settings everyPickerSet() {
    QList<InfoOption> ticked;
    for (const InfoOptionInfo &box : InfoOptions)
        ticked << box.id;
    return everyPickerSet(ticked);
}

// A buy alias that buys a rifle, a pistol, their clips, armour and every piece of equipment.
inline BuyAliasInputs richBuyAlias(const QString &key) {
    BuyAliasInputs inputs;
    inputs.name = QStringLiteral("buyAK");
    inputs.primaryWeapon = 6;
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
