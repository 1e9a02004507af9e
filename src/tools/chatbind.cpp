#include "tools/chatbind.h"

#include "builder/lineforms.h"

namespace quorbind {

QString sentChatText(const QString &message) {
    for (qsizetype at = 0; at < message.size(); ++at) {
        const char16_t c = message[at].unicode();
        if (c > u' ' && c < 0x80)
            return message.sliced(at);
    }
    return {};
}

std::optional<ChatRefusal> chatBindRefusal(const QString &message, const QString &key) {
    if (message.isEmpty())
        return ChatRefusal::EmptyMessage;
    if (message.contains(u';'))
        return ChatRefusal::Semicolon;
    if (message.contains(u"//"_qs))
        return ChatRefusal::Comment;
    if (key.isEmpty())
        return ChatRefusal::NoKey;
    for (QChar c : message) {
        if (c.unicode() > u' ')
            return c.unicode() >= 0x80 ? std::optional(ChatRefusal::FirstWordsDropped)
                                       : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> chatBind(const QString &message, const QString &key, bool team) {
    if (chatBindRefusal(message, key))
        return std::nullopt;
    const QString command = team ? u"say_team"_qs : u"say"_qs;
    return lines::quotedBind(key, command + u' ' + message);
}

} // namespace quorbind
