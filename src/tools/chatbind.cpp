#include "tools/chatbind.h"

#include "builder/lineforms.h"

using namespace Qt::StringLiterals;

namespace quorbind {

std::optional<QString> chatBind(const QString &message, const QString &key, bool team) {
    if (message.isEmpty() || message.contains(u';') || message.contains(u"//"_s) || key.isEmpty())
        return std::nullopt;
    const QString command = team ? u"say_team"_s : u"say"_s;
    return lines::quotedBind(key, command + u' ' + message);
}

} // namespace quorbind
