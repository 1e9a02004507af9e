#pragma once

#include "model/settings.h"

#include <QStringList>

namespace quorbind {

// The whole console script that "Create" appends, in order: opening lines, standard binds,
// the fixed options block, info options, sensitivity and name lines, menu aliases, buy binds
// and closing lines.
QStringList buildConfig(const Settings &settings);

// The sensitivity as the script writes it: whole tenths -> "0", "0.1", "2.5", "3", "30".
// Always a point, whatever the locale.
QString sensitivityText(int tenths);

// The name every script sets before the player's own: a script that sets only this one
// names no player.
QString builderDefaultName();

} // namespace quorbind
