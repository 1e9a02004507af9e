#include "ui/chatcommands.h"

#include "tools/chatbind.h"
#include "ui/chattab.h"
#include "ui/keypicker.h"
#include "ui/textareas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorbind {

ChatCommands::ChatCommands(ChatTab *chat, QPlainTextEdit *compileWnd, QObject *parent)
    : QObject(parent), m_chat(chat), m_compileWnd(compileWnd) {
    connect(chat->bbSay, &QPushButton::clicked, this, &ChatCommands::bbSayClick);
}

void ChatCommands::bbSayClick() {
    const std::optional<QString> line = chatBind(
        m_chat->MsgText->text(), m_chat->ComboMsgKey->keyValue(), m_chat->CheckTeam->isChecked());
    if (line)
        appendLines(m_compileWnd, {*line});
}

} // namespace quorbind
