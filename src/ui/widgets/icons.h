#pragma once

#include <QIcon>
#include <QStyle>

namespace quorbind {

// Icons are decoded from their pictures once per run and shared: every decoding of the same
// picture again would slow the start of the program.

// The program's own icon, for every window.
QIcon programIcon();

// The style's icon of a standard kind.
QIcon standardIcon(QStyle::StandardPixmap kind);

} // namespace quorbind
