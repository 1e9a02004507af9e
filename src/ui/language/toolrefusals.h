#pragma once

#include "tools/buyalias.h"
#include "tools/chatbind.h"

#include <QString>

namespace quorbind {

// What "Generate bind" on the aliases tab says when it writes nothing.
QString buyAliasRefusalMessage(BuyAliasRefusal refusal);

// What "Insert script" says when it writes nothing; not for FirstWordsDropped, which quotes
// the message (ChatCommands words it).
QString chatRefusalMessage(ChatRefusal refusal);

} // namespace quorbind
