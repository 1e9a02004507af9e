#include "model/gameversion.h"

namespace quorbind {

std::optional<GameVersion> parseGameVersion(QStringView key) {
    const QStringView trimmed = key.trimmed();
    for (const GameVersionInfo &info : GameVersions)
        if (trimmed.compare(info.key, Qt::CaseInsensitive) == 0)
            return info.id;
    return std::nullopt;
}

} // namespace quorbind
