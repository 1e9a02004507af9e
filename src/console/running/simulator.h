#pragma once

#include "console/reading/execfiles.h"
#include "console/reading/scriptgame.h"
#include "console/reading/tokenizer.h"
#include "console/running/buying.h"
#include "model/gameversion.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace quorbind {

class ScriptTree;
struct ScriptNode;

// Where a piece of script text was written.
struct ScriptPlace {
    QString file; // empty: the script itself, else a file it runs with exec
    int line = 0; // from 1
};

// What the console did with one command.
enum class CommandOutcome : quint8 {
    Ran,            // a command of the game that changes nothing the simulator keeps
    SentToServer,   // a name the client does not know: sent to the server as it stands
    GameCommand,    // sent to the server, whose game code handles it (buy, menuselect, ...)
    RanAlias,       // an alias: its text runs next, ahead of what remains
    DefinedAlias,   // alias NAME TEXT
    Bound,          // bind KEY TEXT
    Unbound,        // unbind KEY, unbindall
    SetVariable,    // NAME VALUE for a console variable
    ShowedVariable, // NAME alone: the console prints the value
    SetInfo,        // setinfo KEY VALUE
    Pressed,        // +BUTTON: the button is held
    Released,       // -BUTTON
    Waited,         // wait: the rest of the buffer runs in the next frame
    Executed,       // exec FILE of a file that exists
    Echoed,         // echo TEXT
    Said,           // say or say_team: sent to the server, which shows the text to the players
    Refused,        // the console refused the command; the detail says why
};

// Why the console refused a command, or what it knows of a name it sent to the server.
enum class CommandNote : quint8 {
    None,
    BufferFull,       // the command buffer is full
    ServerSetting,    // sent: a server setting, which does nothing on someone else's server
    LaterVersionName, // sent: a name of later versions of the game
    AliasNameTooLong,
    VariableNamed,    // alias NAME where a console variable has that name
    BindArguments,    // bind takes a key and one command text
    NoSuchKey,        // bind or unbind of a key the engine has no name for
    UnbindArguments,  // unbind takes one key
    ExecArguments,    // exec takes one file name
    NoSuchFile,       // exec of a file the reader does not have
    FileTooBig,       // exec of a file that does not fit in the command buffer
    SetinfoArguments, // setinfo takes a key and a value
    InfoCharacter,    // a "\" or a '"' in an info key or value
    InfoTooLong,      // an info key or value is too long
    InfoDots,         // ".." in an info key or value: refused without a word
    InfoStarKey,      // a key starting with "*" is the server's
    InfoFull,         // the info string would pass its 255 bytes
    NothingSaid,      // say or say_team with no text: the server says nothing
};

// One command as the console ran it.
struct SimulatedCommand {
    QString text;      // the command as the console read it, blanks at the ends dropped
    ScriptPlace place; // where it was written: a key's commands come from its bind line
    int frame = 0;     // the frame it ran in, from 0 at the start of its step
    CommandOutcome outcome = CommandOutcome::Ran;
    CommandNote note = CommandNote::None;
    // The alias's text, the value set, the text echoed or said, the file run.
    QString detail;
};

struct KeyBinding {
    QString text;
    ScriptPlace place; // the bind command
};

// A button held down: the two key numbers that may hold it (0 for none; -1 for a "+" command
// given without a key number, which only a bare "-" command lets go) and where the command
// that first pressed it was written.
struct HeldButton {
    std::array<int, 2> keys{};
    ScriptPlace pressedAt;
    // The script command or bind line that set that command going.
    ScriptPlace startedAt;
};

struct AliasDefinition {
    QString name; // as first defined; names are compared without regard to case
    QString text; // the commands it runs
    ScriptPlace place;
};

// What the console holds between steps.
struct ConsoleState {
    QMap<int, KeyBinding> binds;            // key number -> its binding
    QMap<int, int> timesBound;              // key number -> bind commands run for it
    QMap<QString, AliasDefinition> aliases; // lower-case name -> alias
    QMap<QString, QString> variables;       // lower-case name -> value, the ones set so far
    QMap<QString, QString> info;            // setinfo key -> value
    // Button (lower case, without its "+") -> what holds it down. Only buttons held down are
    // kept.
    QMap<QString, HeldButton> held;
    QSet<int> keysDown; // keys pressed and not let go: the game ignores a second press

    const AliasDefinition *alias(QStringView name) const;
    QString variable(QStringView name) const { return variables.value(name.toString().toLower()); }
    // The binding of a key by name, or nullptr.
    const KeyBinding *binding(QStringView keyName) const;
    QStringList heldButtons() const; // "+attack", in name order
};

// One thing a step changed. No value: no binding, no alias, not set, not held.
struct StateChange {
    enum class Kind : quint8 { Bind, Alias, Variable, Info, Button };
    Kind kind = Kind::Bind;
    QString name; // key name, alias name, variable or info key, "+button"
    std::optional<QString> before;
    std::optional<QString> after;
};

// A command of a step that bought, or tried to buy, something.
struct SimulatedPurchase {
    PurchaseEvent event;
    QString command; // as the console read it
    ScriptPlace place;
    int frame = 0;
};

// One run of the console: the script, a key press or a key release, with every frame the
// commands it set going took.
struct SimulationStep {
    // PressAndRelease: both at once, as the game sends a turn of the mouse wheel.
    enum class Kind : quint8 { Script, Press, Release, PressAndRelease };
    enum class End : quint8 {
        Finished,     // the buffer emptied
        Froze,        // one frame ran past the command limit: the game would hang there
        StillRunning, // frames went on past the frame limit, every one waiting for the next
        UnknownKey,   // the key name names no key; nothing ran
    };

    Kind kind = Kind::Script;
    QString key; // for a press or release, the key as named
    int keyNumber = -1;
    QList<SimulatedCommand> commands; // at most CommandRecordLimit; `commandsRun` counts all
    qsizetype commandsRun = 0;
    int frames = 0;
    End end = End::Finished;
    // For a freeze: the aliases that call each other without end, in call order, ending with
    // the first one called again ("loop", "loop").
    QStringList freezeChain;
    ScriptPlace freezePlace; // the command of the script or bind line the freeze started from
    QList<StateChange> changes;
    // What the commands bought, for each team, as the game version sells it (buying.h). Not
    // kept with setOutcomesOnly().
    QList<SimulatedPurchase> purchases;
};

// Runs console scripts as the game's console does.
//
// Text goes into a command buffer that is run one command at a time: a command ends at a line
// break or at a ";" outside quotes, its first word is looked up as a command, then as an
// alias, then as a variable, and an unknown name is sent to the server. An alias's text is
// put ahead of what remains in the buffer; "wait" ends the frame, and what remains runs in the
// next one. A key press adds the key's binding to the end of the buffer, with the key number
// after it when it starts with "+"; a release does so only for such a binding, with its "+"
// turned into "-".
class ConsoleSimulator {
  public:
    // Reads the bytes of a file that exec names, relative to the script's folder; nullopt: no
    // such file.
    using FileReader = ExecFileReader;

    // A frame that runs more commands from aliases and files than this never ends: the game
    // hangs in it. An alias that puts itself back with more after it fills the 16 KB buffer
    // and stops there (Cbuf_InsertText, rehlds/engine/cmd.cpp: text that does not fit is
    // dropped with "Cbuf_AddText: overflow", and Cbuf_Execute runs what is left):
    // "alias a \"a;b\"" ends after 10,922 commands, which is no hang, so the limit lies above
    // that; a loop that does not grow the buffer goes on for ever.
    static constexpr qsizetype FrameCommandLimit = 30000;
    // A step stops after this many frames or commands from aliases and files, however it
    // goes on.
    static constexpr int FrameLimit = 1000;
    static constexpr qsizetype StepCommandLimit = 50000;
    // The commands a step keeps for showing; the rest are counted only.
    static constexpr qsizetype CommandRecordLimit = 2000;

    ConsoleSimulator() = default;

    // exec finds its files through `reader`; without one, every exec finds nothing.
    void setFileReader(FileReader reader) { m_readFile = std::move(reader); }
    // A reader of the files in `folder`, names matched without regard to case as on the
    // players' systems. Files are read as the game reads them, in Windows-1251.
    static FileReader filesIn(const QString &folder);
    // Keeps only what decides how commands run and how steps end: bindings, aliases and held
    // buttons. Steps then record no commands or changes, and the state keeps no variable
    // values, info or bind counts; no command's course depends on those. The check needs no
    // more, and a long script runs several times faster so.
    void setOutcomesOnly(bool outcomesOnly) { m_recording = !outcomesOnly; }
    // Whether letting a key go also lets go the "+" binding of its shifted key ("*" for "8"),
    // as the game does. Off, a release runs only the key's own binding: what reading a key's
    // action back asks.
    void setShiftedRelease(bool on) { m_shiftedRelease = on; }
    // Keeps up to `limit` commands of a step instead of CommandRecordLimit.
    void setCommandRecordLimit(qsizetype limit) { m_recordLimit = limit; }

    // The game the script runs in (Counter-Strike 1.3 unless set): what a name is (a command,
    // a variable, nothing) can differ from game to game and from version to version, and the
    // version decides what the buy commands buy.
    void setGame(const ScriptGame &game);
    const ScriptGame &game() const { return m_game; }
    // The game's buy menus as the commands leave them, and how they are read; their version
    // is the game's (setGame()).
    BuyingModel &buying() { return m_buying; }

    // Runs a script as the game runs a config file; `file` names it in places ("" = the
    // script itself). Text is taken as this program saves it (ConsoleText::fromText). A file
    // too big for the command buffer runs line by line (readLineByLine()), as "exec" runs it.
    SimulationStep runScript(const QString &text, const QString &file = {});
    SimulationStep runScript(const ConsoleText &text, const QString &file = {});
    // The same, with the script's commands taken from `tree`, which was read from `text`: the
    // check has read them once already.
    SimulationStep runScript(const ConsoleText &text, const ScriptTree &tree);
    SimulationStep press(QStringView key);
    SimulationStep release(QStringView key);
    // A press and its release sent together, before any command runs: what a turn of the mouse
    // wheel (MWHEELUP, MWHEELDOWN) does.
    SimulationStep pressAndRelease(QStringView key);

    const ConsoleState &state() const { return m_state; }

  private:
    // Where a command came from.
    struct Origin {
        ScriptPlace place; // where it was written
        ScriptPlace root;  // the script command or bind line that set it going; line 0: itself
        QStringList chain; // the aliases (and exec files) whose text it is, outermost first
        QString loopsTo;   // the one of `chain` that was called again, if any
    };
    // Text waiting in the command buffer, read command by command.
    struct Segment {
        // `split`: the commands are read from `text` here; a segment whose commands come from a
        // tree reads nothing.
        Segment(QString body, const Origin &from, ConsoleEncoding encoding, bool split = true)
            : text(std::move(body)),
              commands(split ? QStringView(text) : QStringView(), from.place.line, encoding),
              origin(from) {}
        QString text; // never changed: `commands` reads it
        CommandSplitter commands;
        Origin origin;
        qsizetype size = text.size();     // counted in the buffer's size
        qsizetype remaining = size;       // of `size`, what is still to run
        qsizetype base = 0;               // where in `text` the part in the buffer starts
        const ScriptTree *tree = nullptr; // the commands of `text` read already, or none
        qsizetype nextNode = 0;           // the tree's next top-level command
        qsizetype endNode = -1;           // past the last of them; -1: the tree's last
    };
    // One line of a file too big for the buffer, as exec hands it over: with a line feed
    // before and after it. Kept small: a big file has tens of thousands of them.
    struct FileLine {
        QString text; // the line with its two line feeds; empty when `tree` holds its commands
        int line = 0; // where it starts in the file
        qsizetype base = 0; // where in the file's text the line feed before the line would stand
        qsizetype size = 0; // the line and its two line feeds
        qsizetype firstNode = 0; // with a tree: its commands, firstNode to endNode
        qsizetype endNode = 0;
    };
    // The lines of one file, and where they come from.
    struct FileLines {
        Origin origin;
        QString text;                     // the whole file, when `tree` holds its commands
        const ScriptTree *tree = nullptr; // the commands of `text` read already, or none
        std::vector<FileLine> lines;
    };
    // The first value of everything a step changes, to tell what changed at its end.
    struct Before {
        StateChange::Kind kind;
        QString key; // lower case
        QString name;
        std::optional<QString> value;
    };

    SimulationStep keyEvent(SimulationStep::Kind kind, QStringView key);
    void addKeyText(const KeyBinding &binding, bool press, int key, SimulationStep &step);
    // A script's step begins: nothing of the last one carries over.
    void startScriptStep(SimulationStep &step, ConsoleEncoding encoding);
    void runLineByLine(const FileLines &file);
    static FileLines fileLines(const ConsoleText &text, const Origin &origin);
    bool addText(const QString &text, const ScriptPlace &place, bool atFront,
                 const Origin *from = nullptr, const QString &alias = {});
    static Origin originOf(const ScriptPlace &place, const Origin *from, const QString &alias);
    void runFrames(SimulationStep &step);
    bool nextCommand(Segment &segment, CommandSpan &span);
    bool runFrame();
    void execute(const Origin &from, const QList<QStringView> &args, SimulatedCommand &command);
    void buy(const QList<QStringView> &args);
    void executeAlias(const QList<QStringView> &args, const ScriptPlace &place,
                      SimulatedCommand &command);
    void executeBind(const QList<QStringView> &args, const ScriptPlace &place,
                     SimulatedCommand &command);
    void executeUnbind(const QList<QStringView> &args, SimulatedCommand &command);
    void executeExec(const Origin &from, const QList<QStringView> &args, SimulatedCommand &command);
    void setBinding(int key, const QString &text, const ScriptPlace &place);
    void executeSetinfo(const QList<QStringView> &args, SimulatedCommand &command);
    void executeSay(const QList<QStringView> &args, SimulatedCommand &command);
    void pressButton(QStringView button, const QList<QStringView> &args, bool down,
                     const Origin &from);
    void remember(StateChange::Kind kind, const QString &key, const QString &name,
                  const std::optional<QString> &value);
    std::optional<QString> currentValue(StateChange::Kind kind, const QString &key) const;
    QList<StateChange> takeChanges();

    ConsoleState m_state;
    FileReader m_readFile;
    std::deque<Segment> m_buffer;
    qsizetype m_bufferSize = 0;
    ConsoleEncoding m_encoding = ConsoleEncoding::Windows1251;
    bool m_waiting = false;
    ScriptGame m_game;
    // The step running now, its frame and the commands aliases and files have put in it: an
    // exec of a file too big for the buffer runs the buffer from inside a command.
    SimulationStep *m_step = nullptr;
    int m_frame = 0;
    qsizetype m_nestedCommands = 0;
    bool m_stopped = false;    // the step ended inside a command (a freeze)
    QStringView m_commandText; // the command running, as the console read it
    bool m_recording = true;   // false: outcomes only
    bool m_shiftedRelease = true;
    std::vector<ConsoleToken> m_tokens;       // the arguments of the command running, reused
    QList<QStringView> m_args;                // the same, as views
    QString m_lower;                          // the command word in lower case, reused
    const ScriptNode *m_treeNode = nullptr;   // the command running, when read from a tree
    const ScriptTree *m_treeOfNode = nullptr; // that tree
    QList<Before> m_before;
    std::array<QSet<QString>, 5> m_touched; // by StateChange::Kind: keys already in m_before
    BuyingModel m_buying;
    std::optional<PurchaseEvent> m_purchase; // what the command running bought
    qsizetype m_recordLimit = CommandRecordLimit;
};

const char *commandOutcomeName(CommandOutcome outcome);

} // namespace quorbind
