#pragma once

#include <QString>

#include <optional>

namespace quorbind {

// "Insert script" (bbSayClick): the line appended to CompileWnd,
// "bind \"" + key + "\" \"" + ("say_team" when team, else "say") + " " + message + "\"".
// The message goes in exactly as typed (not trimmed, quotes kept).
//
// std::nullopt is a silent refusal: an empty message, a message with ";", a message with "//",
// or an empty key (ComboMsgKey with no entry selected).
std::optional<QString> chatBind(const QString &message, const QString &key, bool team);

} // namespace quorbind
