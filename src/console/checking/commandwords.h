#pragma once

#include "console/checking/finding.h"
#include "console/reading/scripttree.h"

namespace quorbind {

// What the game does with a command word that is neither the client's own command or
// variable nor an alias when it runs, reported about `node`:
// - plain text (a heading, a ruler, a path, a sentence) is an error: it was meant as a comment;
// - a server setting does nothing on someone else's server, and a name of the later engine
//   generation's games does nothing at all: warnings;
// - a command only later versions of the game handle: a note naming the version;
// - any other name goes to the server, whose game code or a plugin may know it: a warning, or
//   a note when `mayBeDefinedElsewhere` (a script file it runs could not be read);
// - `definedOnLine` > 0: the script defines an alias of that name, but only later.
void reportCommandWord(const ScriptTree &tree, const ScriptNode &node, int definedOnLine,
                       bool mayBeDefinedElsewhere, FindingList &findings);

// Whether the words of `node` read as text for people rather than as a command.
bool looksLikeText(const ScriptNode &node);

} // namespace quorbind
