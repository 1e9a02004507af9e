/*
 * Turns a chat message and a key into one bind line that says it, refusing messages the game would
 * cut short or misread; sentChatText tells what the server receives of a said message.
 */
#include "tools/chatbind.h"

#include "builder/lineforms.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {

QString sentChatText(const QString &message) {
    for (qsizetype at = 0; at < message.size(); ++at) {
        const char16_t c = message[at].unicode();
        // Both bounds matter: blanks, control codes and every character of 0x80 or more are
        // skipped, so "é hi" gives "hi".
        if (c > u' ' && c < 0x80)
            return message.sliced(at);
    }
    return {};
}

Result<QString, ChatRefusal> chatBind(const QString &message, const QString &key, bool team) {
    if (message.isEmpty())
        return Failure(ChatRefusal::EmptyMessage);
    if (message.contains(u';'))
        return Failure(ChatRefusal::Semicolon);
    if (message.contains(u"//"_s))
        return Failure(ChatRefusal::Comment);
    if (key.isEmpty())
        return Failure(ChatRefusal::NoKey);
    // The first character above the blank starts the first word the game reads.
    const auto first =
        std::find_if(message.cbegin(), message.cend(), [](QChar c) { return c.unicode() > u' '; });
    // A message of blanks only finds no such character and is let through; only a first visible
    // character of 0x80 or more is refused.
    if (first != message.cend() && first->unicode() >= 0x80)
        return Failure(ChatRefusal::FirstWordsDropped);
    const QString command = team ? u"say_team"_s : u"say"_s;
    return lines::quotedBind(key, command + u' ' + message);
}

} // namespace quorbind
