#pragma once

#include <functional>

#include "console/checking/finding.h"

#include <QList>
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

    void runCheck();
    // Asked before each check; a check it answers false for does not run (the caller has told
    // the player why).
    void setPrecondition(std::function<bool()> mayCheck) { m_mayCheck = std::move(mayCheck); }
    // After a change of language: the findings shown are worded again at once.
    void rewordFindings();
    // Another script is shown: the findings of the last check, whose line numbers belong to
    // the text before, are put away.
    void forgetFindings();

  private:
    void showFindings();
    void goToFinding(QTreeWidgetItem *item);

    ConfigTab *m_tab;
    std::function<bool()> m_mayCheck;
    bool m_checked = false;
    QList<Finding> m_findings; // of the last check
};

} // namespace quorbind
