#pragma once

#include <QObject>

namespace quorbind {

class AliasesTab;
class ConfigTab;
class Dialogs;
class Language;

// The buttons of the "aliases" tab and "Insert alias" on the Config tab: compound buy aliases
// go to the tab's scratch area, the m1..m8 menu aliases they call go to the script.
class AliasCommands : public QObject {
    Q_OBJECT
  public:
    // dialogs tells the player why nothing was generated; it may be null.
    AliasCommands(AliasesTab *aliases, ConfigTab *config, Dialogs *dialogs, QObject *parent);

    // "Generate bind": the alias and bind lines into AliasWnd, or a message saying why not.
    void generateBind();
    // "Clear field": empties AliasWnd; the tab's inputs stay.
    void clearAliasArea();
    // "Insert alias": the eight m1..m8 lines into CompileWnd, on every click.
    void insertMenuAliases();

  private:
    AliasesTab *m_aliases;
    ConfigTab *m_config;
    Dialogs *m_dialogs;
};

} // namespace quorbind
