#pragma once

namespace quorbind {

// Start-up: checks that a display can be had, creates the windows and runs the event loop.
int runApplication(int argc, char *argv[]);

} // namespace quorbind
