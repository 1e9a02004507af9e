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
    // Creates the controls. Kept out of the constructor so that the window can show itself
    // before it builds the tabs that are not in front.
    void build();

    QLineEdit *MsgText = nullptr;
    QCheckBox *CheckTeam = nullptr;
    KeyPicker *ComboMsgKey = nullptr;
    QPushButton *bbSay = nullptr; // "Insert script"
};

} // namespace quorbind
