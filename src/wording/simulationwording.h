#pragma once

#include "console/running/simulator.h"

#include <QString>

namespace quorbind {

// What a simulated command's note says: "no key has that name", "the command buffer is full",
// ...; empty for CommandNote::None. Translated where a translation has the note.
QString commandNoteText(CommandNote note);

// What is said after a simulated command: its note in words when it has one, else its detail
// (the alias's text, the value set, the text echoed, the file run).
QString commandDetail(const SimulatedCommand &command);

} // namespace quorbind
