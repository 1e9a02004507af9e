#pragma once

#include "console/checking/finding.h"
#include "console/reading/scripttree.h"

namespace quorbind {

// Whether the script leaves the game playable:
// - after "unbindall", each of the actions a player cannot do without (shoot, move, jump, open
//   the console) that no key is bound to by the end of the script: a warning each;
// - "sensitivity 0": the mouse does not turn the view;
// - a command word standing where an argument is expected ("menuselect 3 wait"): a ";" is
//   missing, and the word is never run.
// `runsOtherFiles`: the script runs other script files, which may bind what it leaves unbound.
void checkPlayability(const ScriptTree &tree, bool runsOtherFiles, FindingList &findings);

} // namespace quorbind
