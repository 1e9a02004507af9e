#include "ui/language/toolrefusals.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorbind {

QString buyAliasRefusalMessage(BuyAliasRefusal refusal) {
    switch (refusal) {
    case BuyAliasRefusal::NoName:
        return QCoreApplication::translate("ToolRefusals", "Type a name for the alias.");
    case BuyAliasRefusal::BlankInName:
        return QCoreApplication::translate("ToolRefusals",
                                           "The alias name must be one word, without blanks.");
    case BuyAliasRefusal::SlashInName:
        return QCoreApplication::translate("ToolRefusals", "The alias name cannot hold \"/\".");
    case BuyAliasRefusal::NoKey:
        return QCoreApplication::translate("ToolRefusals", "Choose the key for the alias.");
    case BuyAliasRefusal::NoSuchOption:
        break;
    }
    return QCoreApplication::translate("ToolRefusals", "Choose an entry from the list.");
}

QString chatRefusalMessage(ChatRefusal refusal) {
    switch (refusal) {
    case ChatRefusal::EmptyMessage:
        return QCoreApplication::translate("ToolRefusals", "Type the message text.");
    case ChatRefusal::Semicolon:
        return QCoreApplication::translate(
            "ToolRefusals", "The message cannot hold \";\": the game would end the command there.");
    case ChatRefusal::Comment:
        return QCoreApplication::translate(
            "ToolRefusals", "The message cannot hold \"//\": the game would drop all after it.");
    case ChatRefusal::NoKey:
        return QCoreApplication::translate("ToolRefusals", "Choose the key for the message.");
    case ChatRefusal::FirstWordsDropped:
        break;
    }
    return {};
}

} // namespace quorbind
