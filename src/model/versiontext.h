#pragma once

#include "model/gameversion.h"

#include <QString>

namespace quorbind {

// The version as the program writes it everywhere: "v" + version + "/" + build + "(" + game
// version + ")", e.g. "v2.04/1.1.0.8(1.3)".
QString programVersion();
// The same for a script of another game version: "v2.04/1.1.0.8(1.6)".
QString programVersion(GameVersion game);
// The short form beside the logo: "v2.04".
QString shortProgramVersion();
// The game version the scripts are written for: "v1.3".
QString gameVersion();
// How a script names its game after "CS ": "v1.3", "v1.5", "v1.6", "CZ" (Condition Zero has
// a name, not a number).
QString gameVersion(GameVersion game);

} // namespace quorbind
