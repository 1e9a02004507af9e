#pragma once

#include <QString>

namespace quorbind {

// The version as the program writes it everywhere: "v" + version + "/" + build + "(" + game
// version + ")", e.g. "v2.04/1.1.0.8(1.3)".
QString programVersion();
// The short form beside the logo: "v2.04".
QString shortProgramVersion();
// The game version the scripts are written for: "v1.3".
QString gameVersion();

} // namespace quorbind
