#pragma once

#include "model/settings.h"

class QWidget;

namespace quorbind {

// Reads the settings that "Create" writes from the main window's controls, found by their
// object names: the key pickers' selected entries, the info check boxes, the sensitivity
// scroll bar and the player name exactly as typed.
Settings readSettings(const QWidget *form);

} // namespace quorbind
