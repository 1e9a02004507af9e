#include "ui/commands/chatcommands.h"

#include "tools/chatbind.h"
#include "ui/commands/pickerrefusal.h"
#include "ui/files/dialogs.h"
#include "ui/form/keypicker.h"
#include "ui/language/toolrefusals.h"
#include "ui/tabs/chattab.h"
#include "ui/widgets/textareas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

// What the game would do with a message whose first words it drops, and what works.
QString droppedWordsMessage(const QString &message) {
    const QString sent = sentChatText(message);
    return (sent.isEmpty()
                ? ChatCommands::tr("The game would not send this message: it skips the words "
                                   "before the first one that starts with a Latin letter, a "
                                   "digit or a sign.")
                : ChatCommands::tr("The game would send only \"") + sent +
                      ChatCommands::tr("\": it skips the words before the first one that starts "
                                       "with a Latin letter, a digit or a sign.")) +
           ChatCommands::tr(" Start the message with such a character, for example \"- ") +
           message.trimmed() + ChatCommands::tr("\".");
}

} // namespace

ChatCommands::ChatCommands(ChatTab *chat, QPlainTextEdit *script, Dialogs *dialogs, QObject *parent)
    : QObject(parent), m_chat(chat), m_script(script), m_dialogs(dialogs) {
    connect(chat->insertButton, &QPushButton::clicked, this, &ChatCommands::insertChatBind);
}

void ChatCommands::insertChatBind() {
    if (refuseUnknownKeys({m_chat->messageKey}, m_dialogs))
        return;
    const QString message = m_chat->messageText->text();
    const QString key = m_chat->messageKey->keyValue();
    const Result<QString, ChatRefusal> line =
        chatBind(message, key, m_chat->teamMessage->isChecked());
    if (!line.ok()) {
        if (m_dialogs)
            m_dialogs->showMessage(m_chat->window(), line.reason() == ChatRefusal::FirstWordsDropped
                                                         ? droppedWordsMessage(message)
                                                         : chatRefusalMessage(line.reason()));
        return;
    }
    appendLines(m_script, {line.value()});
}

} // namespace quorbind
