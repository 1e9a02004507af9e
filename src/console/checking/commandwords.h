#pragma once

#include "console/checking/finding.h"
#include "console/reading/scripttree.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace quorbind {

// What a file shows of where it runs, for saying once what its server settings do.
struct FileTraits {
    // A command run at load that starts a map (map, changelevel): the file runs the server
    // its settings are for. 0: none.
    int startsMapOnLine = 0;
    // A command that plainly works only in a game the player runs himself: a map started from
    // a key, the bots' commands of the game code (bot_add, bot_kick, ...; ReGameDLL_CS
    // regamedll/dlls/bot/cs_bot_init.cpp), skill, sv_cheats 1, or a cheat that needs it.
    int localGameLine = 0;
    QString localGameWord;
    // A server's own config: named so (server.cfg, listenserver.cfg, game.cfg, a name with
    // "server" in it), or at least half of the commands it runs at load, and at least three,
    // are server settings.
    bool serverFile = false;
    // A config.cfg the game wrote itself: it saves every archived variable, the server's of
    // the games the player starts too, and every key as it is bound in the game
    // (Host_WriteConfiguration, rehlds/engine/host.cpp; Host_WriteConfig, xash3d-fwgs
    // engine/common/con_utils.c).
    bool writtenByGame = false;
};

FileTraits readFileTraits(const ScriptTree &tree, const QString &fileName, QStringView text);

// Reports what the game does with command words that are neither the client's own commands or
// variables (in the file's game and version) nor aliases when they run:
// - plain text (a heading, a ruler, a path, a sentence) is an error: it was meant as a comment;
// - a name only other versions of the game have is a warning naming the versions;
// - a server setting does nothing on someone else's server: a warning each, or one note for
//   the file when the file runs a game of its own or sets up a server, and nothing when it
//   starts a map itself;
// - a name of the later engine generation's games does nothing at all: a warning;
// - commands of server plug-ins: one note for the file;
// - a name of another GoldSrc game: a note naming that game;
// - any other name goes to the server, whose game code may know it: a warning, or a note when
//   a script file the script runs could not be read and could define it as an alias.
class CommandWordReporter {
  public:
    CommandWordReporter(const ScriptTree &tree, const FileTraits &traits, FindingList &findings);

    // How a call came to run.
    struct Call {
        int definedOnLine = 0; // > 0: the script defines the alias only later
        bool mayBeDefinedElsewhere = false;
        QString key;   // a key pressed more than once to reach it, or empty
        int press = 0; // which press of it
    };
    void report(const ScriptNode &node, const Call &call);
    // The per-file findings held back so far.
    void finish();

  private:
    const ScriptTree &m_tree;
    const FileTraits &m_traits;
    FindingList &m_findings;
    std::vector<std::pair<const ScriptNode *, bool>> m_serverSettings; // node, named by prefix
    QMap<QString, QStringList> m_plugins;                              // plug-in -> names
    int m_pluginLine = 0;
    // In a config.cfg the game wrote: the commands a key's binding runs, by node index, and the
    // unknown names among them.
    std::vector<bool> m_inKeyBinding;
    QStringList m_boundUnknown;
    int m_boundUnknownLine = 0;
};

// Whether the words of `node` read as text for people rather than as a command.
bool looksLikeText(const ScriptNode &node);

} // namespace quorbind
