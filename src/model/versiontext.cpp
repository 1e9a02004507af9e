#include "model/versiontext.h"

#include "version.h"

namespace quorbind {

QString programVersion() {
    return shortProgramVersion() + u'/' + QLatin1StringView(version::build) + u'(' +
           QLatin1StringView(version::game) + u')';
}

QString shortProgramVersion() {
    return u'v' + QLatin1StringView(version::number);
}

QString gameVersion() {
    return u'v' + QLatin1StringView(version::game);
}

} // namespace quorbind
