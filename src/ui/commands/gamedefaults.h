#pragma once

namespace quorbind {

class FormControls;

// "Game defaults": every picker whose action the game binds in its own default key
// configuration gets that key; every other control keeps what it holds.
void applyGameDefaults(FormControls &controls);

} // namespace quorbind
