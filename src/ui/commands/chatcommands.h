#pragma once

#include <QObject>

class QPlainTextEdit;

namespace quorbind {

class ChatTab;
class Dialogs;

// "Insert script" on the "Chat && other" tab: a key that sends the typed chat message.
class ChatCommands : public QObject {
    Q_OBJECT
  public:
    // dialogs tells the player about a message the game would not send as typed.
    ChatCommands(ChatTab *chat, QPlainTextEdit *script, Dialogs *dialogs, QObject *parent);

    // One bind line into CompileWnd, or nothing on a refusal.
    void insertChatBind();

  private:
    ChatTab *m_chat;
    QPlainTextEdit *m_script;
    Dialogs *m_dialogs;
};

} // namespace quorbind
