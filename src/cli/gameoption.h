#pragma once

#include "model/gameversion.h"

#include <QStringList>

#include <optional>

class QTextStream;

namespace quorbind::cli {

enum class OptionRead { NotThis, Read, Bad };

// Reads "--game VERSION" or "--game=VERSION" at arguments[at], moving `at` past what it takes,
// into `version` (1.3, 1.5, 1.6 or cz, parseGameVersion()). NotThis: the argument is another
// one. Bad: no version is named; said on `err` for `command`.
OptionRead readGameOption(const QStringList &arguments, qsizetype &at,
                          std::optional<GameVersion> &version, const char *command,
                          QTextStream &err);

} // namespace quorbind::cli
