#pragma once

#include "console/checking/aliasusage.h"
#include "console/checking/commandwords.h"
#include "console/checking/finding.h"
#include "console/reading/scripttree.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <vector>

namespace quorbind {

// Follows the script as the game runs it, to find calls of names that are neither commands of
// the game nor aliases defined by then.
//
// The top-level commands run in order; calling an alias runs its stored commands, which may
// define further aliases. Then every bound action runs as if its key were pressed after the
// whole script: what the script has defined by its end counts, and so does what the action's
// own aliases define before they use it. A key whose press defines aliases is pressed again,
// up to MaxPresses times, from what the last press left: a cycle of aliases that comes to a
// name nothing defines does so only on a later press. Along the top level it also keeps the
// keys bound (to find a key bound twice) and the player's info string (to find it growing
// past its limit).
class CallFlow {
  public:
    static constexpr int MaxPresses = 10;

    CallFlow(const ScriptTree &tree, const AliasInventory &inventory, CommandWordReporter &reporter,
             FindingList &findings);
    // Some script file the script runs with exec could not be read, the first of them run at
    // load on `firstLine` (0: only from keys): a call without arguments, which an alias of
    // that file could answer, is only a note once it has run.
    void setUnreadFiles(bool unread, int firstLine) {
        m_unreadFiles = unread;
        m_firstUnreadLine = firstLine;
    }
    // Aliases that script files the script runs define, in lower case, and the line of the
    // first exec run at load that reads one (0: only keys run them). They count as defined
    // once that exec has run.
    void setAliasesDefinedElsewhere(QSet<QString> names, int fromLine) {
        m_elsewhere = std::move(names);
        m_elsewhereFromLine = fromLine;
    }
    void run();

  private:
    enum class Phase { TopLevel, KeyPress };

    void execute(qsizetype index);
    void expand(qsizetype definition);
    void define(int name, qsizetype definition);
    qsizetype lookup(int name) const;
    void bindKey(qsizetype index);
    void unbindKey(const ScriptNode &node);
    void setInfo(const ScriptNode &node);
    void reportKeysBoundTwice();
    bool reportSpecial(const ScriptNode &node);
    void reportArguments(const ScriptNode &node);

    const ScriptTree &m_tree;
    const AliasInventory &m_inventory;
    CommandWordReporter &m_reporter;
    FindingList &m_findings;
    Phase m_phase = Phase::TopLevel;
    bool m_unreadFiles = false;
    int m_firstUnreadLine = 0;
    int m_topLine = 0;    // the line of the top-level command running
    QString m_pressedKey; // in the key phase: the key pressed, and which press of it
    int m_press = 0;
    QSet<QString> m_elsewhere;
    int m_elsewhereFromLine = 0;

    std::vector<qsizetype> m_aliases; // name id -> defining node along the top level, or -1
    // What one key press defines on top of them, and which names it touched.
    std::vector<qsizetype> m_pressAliases;
    std::vector<int> m_pressTouched;
    QSet<quint64> m_reported; // line and name id of each unknown call already reported

    // An alias whose run defined, bound or set nothing does the same when called again from
    // the same state of the alias table, so it is run once per state: this keeps the walk
    // linear where aliases call aliases many times over.
    quint64 m_state = 1;
    quint64 m_lastState = 1;
    quint64 m_effects = 0;
    std::vector<quint64> m_plainAt; // per node: the state it last ran in without effects
    std::vector<char> m_running;    // per node: being run now (an alias that calls itself)
    int m_callDepth = 0;

    // A hard bound on the work, for scripts built to explode; once it is spent, a name counts
    // as defined when the script defines it anywhere.
    qsizetype m_steps = 0;
    qsizetype m_stepLimit = 0;
    bool m_exhausted = false;
    int m_specialId;      // the name id of "special", or -1
    int m_specialAliasId; // the name id of "_special", or -1

    int keyId(QStringView name);

    // Keys by a number of their own (keyId), as their canonical names tell them apart.
    std::vector<std::vector<qsizetype>> m_bindsOfKey; // key -> bind nodes since the last unbind
    std::vector<int> m_boundKeys;                     // those keys in the order first bound
    QHash<QString, int> m_otherKeys;                  // key names the engine has no number for
    QHash<QString, qsizetype> m_infoLength;           // info key -> length of "\key\value"
    qsizetype m_infoTotal = 0;
};

} // namespace quorbind
