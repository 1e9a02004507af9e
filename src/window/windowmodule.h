#pragma once

// The window lives in a module of its own, loaded only when the program is started without a
// subcommand: "quorbind check FILE" then maps none of Qt Gui and Qt Widgets, which would cost
// more than the whole check of a small file.

namespace quorbind {

// The module's one exported function: the window's start-up, given the program's arguments as
// main() received them.
using WindowEntry = int (*)(int argc, char *argv[]);
inline constexpr char WindowEntryName[] = "quorbindRunWindow";

// Finds the window module beside the executable or in its installed folder, loads it and runs
// its entry with the arguments unchanged. If the module cannot be found or loaded, says so on
// stderr, naming the paths looked at, and returns 2.
int runWindowModule(int argc, char *argv[]);

} // namespace quorbind
