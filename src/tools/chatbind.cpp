#include "tools/chatbind.h"

#include "builder/lineforms.h"

namespace quorbind {

std::optional<QString> chatBind(const QString &message, const QString &key, bool team) {
    if (message.isEmpty() || message.contains(u';') || message.contains(u"//"_qs) || key.isEmpty())
        return std::nullopt;
    const QString command = team ? u"say_team"_qs : u"say"_qs;
    return lines::quotedBind(key, command + u' ' + message);
}

} // namespace quorbind
