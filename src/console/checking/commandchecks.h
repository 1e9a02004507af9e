#pragma once

#include "console/checking/finding.h"
#include "console/reading/scripttree.h"

namespace quorbind {

// The checks that need nothing but the command itself: argument limits, a "//" glued to a word,
// key names, alias names, "+a;+b" bound to one key, the player name, setinfo and text outside
// ASCII in a name or a chat message.
void checkCommand(const ScriptTree &tree, const ScriptNode &node, FindingList &findings);

} // namespace quorbind
