#pragma once

#include "model/result.h"

#include <QString>

namespace quorbind {

// Why "Insert script" writes no line, checked in this order.
enum class ChatRefusal {
    EmptyMessage,
    Semicolon, // ";" would end the bind command
    Comment,   // "//" would end it
    NoKey,     // ComboMsgKey with no entry selected
    // The message starts with a word the game drops: where an argument starts, the game skips
    // every byte of 0x80 or more, and the server receives the text from the first word that
    // starts with an ASCII character. No form of a bound chat command sends such a message as
    // typed, so the player is told and writes it so that it starts with an ASCII character.
    FirstWordsDropped,
};

// What the game sends of `message` when it runs "say message": the text from the first
// character above the blank and below 0x80 on; empty when there is none.
QString sentChatText(const QString &message);

// "Insert script" (bbSayClick): the line appended to CompileWnd,
// "bind \"" + key + "\" \"" + ("say_team" when team, else "say") + " " + message + "\"", or
// the reason it writes none. The message goes in exactly as typed (not trimmed, quotes kept).
Result<QString, ChatRefusal> chatBind(const QString &message, const QString &key, bool team);

} // namespace quorbind
