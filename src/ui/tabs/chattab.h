#pragma once

#include "ui/tabs/deferredtab.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quorbind {

class KeyPicker;

// The "Chat && other" tab: chat and radio keys, other keys, and a chat message on a key.
class ChatTab : public DeferredTab {
    Q_OBJECT
  public:
    ChatTab(FormControls &controls, QWidget *parent);

    QLineEdit *messageText = nullptr;
    QCheckBox *teamMessage = nullptr;
    KeyPicker *messageKey = nullptr;
    QPushButton *insertButton = nullptr; // "Insert script"

  protected:
    void build() override;
};

} // namespace quorbind
