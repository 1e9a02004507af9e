#pragma once

#include <QString>

#include <optional>

namespace quorbind {

// Why "Insert script" writes no line.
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

// Why chatBind() refuses, or nothing when it writes a line.
std::optional<ChatRefusal> chatBindRefusal(const QString &message, const QString &key);

// "Insert script" (bbSayClick): the line appended to CompileWnd,
// "bind \"" + key + "\" \"" + ("say_team" when team, else "say") + " " + message + "\"".
// The message goes in exactly as typed (not trimmed, quotes kept). std::nullopt when
// chatBindRefusal() gives a reason.
std::optional<QString> chatBind(const QString &message, const QString &key, bool team);

} // namespace quorbind
