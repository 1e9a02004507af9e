#pragma once

#include "console/reading/tokenizer.h"

#include <QString>
#include <QStringView>

namespace quorbind {

// What the client sends the server after a command word it passes on (Cmd_Args,
// rehlds/engine/cmd.cpp Cmd_TokenizeString and Cmd_ForwardToServer): the raw text of the
// command from where its second argument starts to its end, blanks, quotes and a "//" comment
// included. Empty when the command has no second argument: then only the word is sent.
QStringView commandArgumentsText(QStringView command, ConsoleEncoding encoding);

// The chat text the players see for a say or say_team given `arguments` (Host_Say of the game
// code, ValveSoftware/halflife dlls/client.cpp, which Counter-Strike's follows): the raw text;
// when it starts with a quote, that quote and the last character are dropped, whatever that
// character is. Blanks and line ends at the end are left out, as nobody sees them. Empty: the
// server says nothing.
QString chatAsSaid(QStringView arguments);

} // namespace quorbind
