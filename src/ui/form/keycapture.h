#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace quorbind {

// The console's name of the key pressed, as the pickers list it; empty for a key the pickers
// do not offer. Letters and the keys beside them are named by their place on the keyboard,
// not by the character the layout types, as the game names them.
QString consoleKeyName(const QKeyEvent &event);
// MOUSE1..MOUSE5 for the left, right, middle and the two side buttons; empty for others.
QString consoleMouseButtonName(Qt::MouseButton button);
// MWHEELUP for a turn away from the player, MWHEELDOWN towards; empty for none.
QString consoleWheelName(int verticalDelta);

} // namespace quorbind
