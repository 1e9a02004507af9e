#pragma once

#include <QObject>

class QPlainTextEdit;

namespace quorbind {

class ChatTab;

// "Insert script" on the "Chat && other" tab: a key that sends the typed chat message.
class ChatCommands : public QObject {
    Q_OBJECT
  public:
    ChatCommands(ChatTab *chat, QPlainTextEdit *compileWnd, QObject *parent);

    // One bind line into CompileWnd, or nothing on a refusal.
    void bbSayClick();

  private:
    ChatTab *m_chat;
    QPlainTextEdit *m_compileWnd;
};

} // namespace quorbind
