#include "model/versiontext.h"

#include "version.h"

namespace quorbind {

QString programVersion() {
    return shortProgramVersion() + u'/' + QLatin1StringView(version::build) + u'(' +
           QLatin1StringView(version::game) + u')';
}

QString programVersion(GameVersion game) {
    if (game == DefaultGameVersion)
        return programVersion();
    return shortProgramVersion() + u'/' + QLatin1StringView(version::build) + u'(' +
           gameVersionInfo(game).shown.toString() + u')';
}

QString shortProgramVersion() {
    return u'v' + QLatin1StringView(version::number);
}

QString gameVersion() {
    return u'v' + QLatin1StringView(version::game);
}

QString gameVersion(GameVersion game) {
    if (game == DefaultGameVersion)
        return gameVersion();
    if (game == GameVersion::ConditionZero)
        return gameVersionInfo(game).shown.toString();
    return u'v' + gameVersionInfo(game).shown.toString();
}

} // namespace quorbind
