#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quorbind {

class KeyPicker;

// The "Chat && other" tab: chat and radio keys, other keys, and a chat message on a key.
class ChatTab : public QWidget {
    Q_OBJECT
  public:
    explicit ChatTab(QWidget *parent);

    QLineEdit *MsgText = nullptr;
    QCheckBox *CheckTeam = nullptr;
    KeyPicker *ComboMsgKey = nullptr;
    QPushButton *bbSay = nullptr; // "Insert script"
};

} // namespace quorbind
