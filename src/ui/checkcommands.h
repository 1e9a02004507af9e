#pragma once

#include <QObject>

class QTreeWidgetItem;

namespace quorbind {

class ConfigTab;

// "Check" and "&Check script": reads the script as the game's console would and lists what
// the game will do differently from what the lines say, under the script. Activating a
// finding puts the cursor on its line. Checking never changes the text.
class CheckCommands : public QObject {
    Q_OBJECT
  public:
    CheckCommands(ConfigTab *tab, QObject *parent);

    void bbCheckClick();
    // The language of the list's own words from the next check on.
    void setRussian(bool russian) { m_russian = russian; }

  private:
    void goToFinding(QTreeWidgetItem *item);

    ConfigTab *m_tab;
    bool m_russian = false;
};

} // namespace quorbind
