#pragma once

#include "console/checking/finding.h"
#include "console/reading/scripttree.h"

#include <vector>

namespace quorbind {

// Which aliases a script defines anywhere (top level or inside stored texts) and which names
// its commands call, by the tree's name ids.
struct AliasInventory {
    std::vector<qsizetype> firstDefinition; // name id -> node that defines it first, or -1
    std::vector<char> called;               // name id -> some command calls it

    bool isDefined(int id) const { return id >= 0 && firstDefinition[size_t(id)] >= 0; }
};

AliasInventory takeAliasInventory(const ScriptTree &tree);

// "+name" without its "-name" twin or the reverse: a warning when something uses the "+" one,
// a note when nothing binds or calls it.
void checkAliasUsage(const ScriptTree &tree, const AliasInventory &inventory,
                     FindingList &findings);

} // namespace quorbind
