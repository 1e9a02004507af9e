#pragma once

#include <QFont>

namespace quorbind {

// The window's face (MS Sans Serif where it exists, else a close sans face with Cyrillic).
QFont windowFont(int pointSize = 8);
// The headings' script face (Comic Sans MS where it exists, else a face with Cyrillic).
QFont scriptFont(int pointSize, bool bold, bool italic);

} // namespace quorbind
