#include "console/running/simulator.h"

#include "console/reading/chattext.h"
#include "console/reading/consolelimits.h"
#include "console/reading/execfiles.h"
#include "console/reading/keytable.h"
#include "console/reading/knownnames.h"
#include "console/reading/linebyline.h"
#include "console/reading/namehash.h"
#include "console/reading/scripttree.h"
#include "console/reading/tokenizer.h"

#include <QDir>

#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

using console::CommandBufferSize;
using console::MaxAliasBody;
using console::MaxAliasName;
using console::MaxInfoField;
using console::MaxUserinfo;

// The arguments as the console keeps them (the reader drops what the game drops), into
// stores that are reused from command to command.
void readConsoleArguments(QStringView command, ConsoleEncoding encoding,
                          std::vector<ConsoleToken> &tokens, QList<QStringView> &args) {
    tokens.clear();
    readArguments(command, tokens, encoding);
    args.clear();
    for (const ConsoleToken &token : tokens)
        args.append(token.text);
}

// The C library's atoi, which reads the key number a button command is given.
int leadingNumber(QStringView text) {
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    qint64 value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = qMin<qint64>(value * 10 + (text[at].unicode() - u'0'), 1 << 30);
    return int(negative ? -value : value);
}

QString joined(const QList<QStringView> &args, qsizetype from) {
    QString text;
    for (qsizetype i = from; i < args.size(); ++i) {
        if (i > from)
            text += u' ';
        text += args.at(i);
    }
    return text;
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

// Writes `text` in lower case to `out`, which has room for it, when it is all ASCII.
bool lowerAscii(QStringView text, QChar *out) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c >= 128)
            return false;
        out[at] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    return true;
}

// The commands whose effect the simulator follows.
enum class Modelled : quint8 { None, Alias, Bind, Unbind, Wait, Exec, Echo, Setinfo, Say };

Modelled modelledCommand(const QString &lower) {
    static const std::unordered_map<std::u16string_view, Modelled, NameHash> commands = {
        {u"alias", Modelled::Alias},   {u"bind", Modelled::Bind},
        {u"unbind", Modelled::Unbind}, {u"unbindall", Modelled::Unbind},
        {u"wait", Modelled::Wait},     {u"exec", Modelled::Exec},
        {u"echo", Modelled::Echo},     {u"setinfo", Modelled::Setinfo},
        {u"say", Modelled::Say},       {u"say_team", Modelled::Say},
    };
    const auto found = commands.find(nameKey(lower));
    return found == commands.end() ? Modelled::None : found->second;
}

} // namespace

const AliasDefinition *ConsoleState::alias(QStringView name) const {
    const auto found = aliases.constFind(name.toString().toLower());
    return found == aliases.cend() ? nullptr : &*found;
}

const KeyBinding *ConsoleState::binding(QStringView keyName) const {
    const auto found = binds.constFind(engineKeyNumber(keyName));
    return found == binds.cend() ? nullptr : &*found;
}

QStringList ConsoleState::heldButtons() const {
    QStringList names;
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        names << u'+' + it.key();
    return names;
}

ConsoleSimulator::FileReader ConsoleSimulator::filesIn(const QString &folder) {
    // The simulator runs no file that does not fit the command buffer, so no more is read.
    const ExecFileReader beside =
        execFileStartsBeside(QDir(folder).filePath(u"script"_s), CommandBufferSize);
    return [beside](const QString &name) -> std::optional<QByteArray> {
        // The game reads no file outside its folders; neither does this.
        if (name.contains(u"..") || name.contains(u'\\') || name.contains(u':') ||
            name.contains(u'~') || name.startsWith(u'/'))
            return std::nullopt;
        return beside(name);
    };
}

void ConsoleSimulator::setGame(const ScriptGame &game) {
    m_game = game;
    BuyingModel::Options options = m_buying.options();
    options.game = game.version;
    m_buying.setOptions(options);
}

SimulationStep ConsoleSimulator::runScript(const QString &text, const QString &file) {
    return runScript(ConsoleText::fromText(text), file);
}

ConsoleSimulator::FileLines ConsoleSimulator::fileLines(const ConsoleText &text,
                                                        const Origin &origin) {
    FileLines file{origin, {}, nullptr, {}};
    const std::vector<ReadLine> read = readLineByLine(text.text, text.encoding);
    file.lines.reserve(read.size());
    for (const ReadLine &line : read) {
        FileLine fileLine;
        fileLine.text = u'\n' + line.text.toString() + u'\n';
        // The line feed before the line counts as a line of its own.
        fileLine.line = line.line - 1;
        fileLine.size = fileLine.text.size();
        file.lines.push_back(std::move(fileLine));
    }
    return file;
}

void ConsoleSimulator::startScriptStep(SimulationStep &step, ConsoleEncoding encoding) {
    step.kind = SimulationStep::Kind::Script;
    m_encoding = encoding;
    m_step = &step;
    m_frame = 0;
    m_nestedCommands = 0;
    m_stopped = false;
}

SimulationStep ConsoleSimulator::runScript(const ConsoleText &text, const QString &file) {
    SimulationStep step;
    startScriptStep(step, text.encoding);
    Origin origin;
    origin.place = {file, 1};
    if (fileLoading(text.bytes) == FileLoading::LineByLine) {
        runLineByLine(fileLines(text, origin));
    } else {
        // The line feed the game adds before the file is an empty command.
        Segment segment(text.text + u'\n', origin, m_encoding);
        m_bufferSize += segment.remaining;
        m_buffer.push_back(std::move(segment));
    }
    runFrames(step);
    return step;
}

SimulationStep ConsoleSimulator::runScript(const ConsoleText &text, const ScriptTree &tree) {
    SimulationStep step;
    startScriptStep(step, text.encoding);
    Origin origin;
    origin.place = {{}, 1};
    if (tree.loading() == FileLoading::LineByLine) {
        const std::vector<ReadLine> read = readLineByLine(text.text, text.encoding);
        const std::vector<qsizetype> &starts = tree.lineStarts();
        FileLines file{origin, text.text, &tree, {}};
        file.lines.reserve(qMin(read.size(), starts.size()));
        for (size_t at = 0; at < read.size() && at < starts.size(); ++at) {
            FileLine line;
            line.line = read[at].line;
            line.base = read[at].text.data() - text.text.constData() - 1;
            line.size = read[at].text.size() + 2;
            line.firstNode = starts[at];
            line.endNode = at + 1 < starts.size() ? starts[at + 1] : tree.topLevelCount();
            file.lines.push_back(line);
        }
        runLineByLine(file);
    } else {
        Segment segment(text.text, origin, m_encoding, false);
        segment.size = text.text.size() + 1; // the line feed the game adds after the file
        segment.remaining = segment.size;
        segment.tree = &tree;
        m_bufferSize += segment.remaining;
        m_buffer.push_back(std::move(segment));
    }
    runFrames(step);
    return step;
}

// What exec does with a file too big for the buffer: for each line, it runs what the buffer
// holds (up to a wait, which ends only that run) and then puts the line in front of what is
// left. The last line is left in the buffer for the frame to go on with.
void ConsoleSimulator::runLineByLine(const FileLines &file) {
    Origin origin = file.origin;
    for (const FileLine &line : file.lines) {
        if (m_stopped)
            return;
        runFrame();
        m_waiting = false;
        if (m_stopped)
            return;
        // Cbuf_InsertTextLines: the line with a line feed before and after it.
        if (m_bufferSize + line.size >= CommandBufferSize)
            continue; // the game says "overflow" and drops the line
        origin.place.line = line.line;
        Segment segment(file.tree ? file.text : line.text, origin, m_encoding,
                        file.tree == nullptr);
        segment.size = line.size;
        segment.remaining = line.size;
        segment.base = line.base;
        if (file.tree) {
            segment.tree = file.tree;
            segment.nextNode = line.firstNode;
            segment.endNode = line.endNode;
        }
        m_bufferSize += segment.remaining;
        m_buffer.push_front(std::move(segment));
    }
}

SimulationStep ConsoleSimulator::press(QStringView key) {
    return keyEvent(SimulationStep::Kind::Press, key);
}

SimulationStep ConsoleSimulator::release(QStringView key) {
    return keyEvent(SimulationStep::Kind::Release, key);
}

SimulationStep ConsoleSimulator::pressAndRelease(QStringView key) {
    return keyEvent(SimulationStep::Kind::PressAndRelease, key);
}

// The text a key press or release adds to the buffer (Key_Event, Quake's keys.c, which the
// engine keeps): the binding on a press, with the key number when it starts with "+"; on a
// release, "-" and the rest of a "+" binding with the key number.
void ConsoleSimulator::addKeyText(const KeyBinding &binding, bool press, int key,
                                  SimulationStep &step) {
    const bool button = binding.text.startsWith(u'+');
    QString text;
    if (press && !binding.text.isEmpty())
        text = button ? binding.text + u' ' + QString::number(key) : binding.text;
    else if (!press && button)
        text = u'-' + binding.text.mid(1) + u' ' + QString::number(key);
    if (!text.isEmpty() && !addText(text + u'\n', binding.place, false)) {
        SimulatedCommand refused;
        refused.text = text;
        refused.place = binding.place;
        refused.outcome = CommandOutcome::Refused;
        refused.note = CommandNote::BufferFull;
        step.commands.append(refused);
    }
}

// The shifted character of a key (keyshift in Quake's keys.c): a release lets go of the "+"
// binding of the shifted key as well.
int shiftedKey(int key) {
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 'A';
    static constexpr std::array<std::pair<char, char>, 21> Shifted = {{
        {'1', '!'}, {'2', '@'}, {'3', '#'},  {'4', '$'}, {'5', '%'}, {'6', '^'}, {'7', '&'},
        {'8', '*'}, {'9', '('}, {'0', ')'},  {'-', '_'}, {'=', '+'}, {',', '<'}, {'.', '>'},
        {'/', '?'}, {';', ':'}, {'\'', '"'}, {'[', '{'}, {']', '}'}, {'`', '~'}, {'\\', '|'},
    }};
    for (const auto &[plain, shifted] : Shifted) {
        if (key == plain)
            return shifted;
    }
    return key;
}

SimulationStep ConsoleSimulator::keyEvent(SimulationStep::Kind kind, QStringView key) {
    SimulationStep step;
    step.kind = kind;
    step.key = key.toString();
    step.keyNumber = engineKeyNumber(key);
    if (step.keyNumber < 0) {
        step.end = SimulationStep::End::UnknownKey;
        return step;
    }
    m_step = &step;
    m_frame = 0;
    m_nestedCommands = 0;
    m_stopped = false;
    const int number = step.keyNumber;
    const KeyBinding binding = m_state.binds.value(number);
    if (kind != SimulationStep::Kind::Release) {
        // A key already down sends no second press: the game ignores a key's repeats but
        // BACKSPACE's and PAUSE's.
        constexpr int Backspace = 127;
        constexpr int Pause = 255;
        if (!m_state.keysDown.contains(number) || number == Backspace || number == Pause)
            addKeyText(binding, true, number, step);
        m_state.keysDown.insert(number);
    }
    if (kind != SimulationStep::Kind::Press) {
        m_state.keysDown.remove(number);
        addKeyText(binding, false, number, step);
        if (const int shifted = shiftedKey(number); m_shiftedRelease && shifted != number) {
            const KeyBinding shiftedBinding = m_state.binds.value(shifted);
            if (shiftedBinding.text.startsWith(u'+'))
                addKeyText(shiftedBinding, false, number, step);
        }
    }
    runFrames(step);
    return step;
}

bool ConsoleSimulator::addText(const QString &text, const ScriptPlace &place, bool atFront,
                               const Origin *from, const QString &alias) {
    // The buffer keeps a byte for its end; text that would not fit is dropped whole.
    if (m_bufferSize + text.size() >= CommandBufferSize)
        return false;
    Segment segment(text, originOf(place, from, alias), m_encoding);
    m_bufferSize += segment.remaining;
    if (atFront)
        m_buffer.push_front(std::move(segment));
    else
        m_buffer.push_back(std::move(segment));
    return true;
}

// Where text put in by `from` running `alias` (an alias, "exec FILE") comes from.
ConsoleSimulator::Origin ConsoleSimulator::originOf(const ScriptPlace &place, const Origin *from,
                                                    const QString &alias) {
    Origin origin;
    origin.place = place;
    // A key's commands start from its bind line.
    origin.root = from ? (from->root.line > 0 ? from->root : from->place) : place;
    if (from) {
        origin.chain = from->chain;
        origin.loopsTo = from->loopsTo;
    }
    if (!alias.isEmpty()) {
        if (!origin.chain.contains(alias, Qt::CaseInsensitive))
            origin.chain.append(alias);
        else if (origin.loopsTo.isEmpty())
            origin.loopsTo = alias;
    }
    return origin;
}

void ConsoleSimulator::runFrames(SimulationStep &step) {
    // Only commands that aliases and files put in count towards the limits: the script's own
    // commands and a key's binding end with their text.
    for (int frame = 0; !m_stopped && !m_buffer.empty(); ++frame) {
        if (frame == FrameLimit) {
            step.end = SimulationStep::End::StillRunning;
            break;
        }
        step.frames = frame + 1;
        m_frame = frame;
        if (!runFrame())
            break;
    }
    step.changes = takeChanges();
    m_step = nullptr;
}

// Runs the buffer until it is empty or a wait ends the frame (true), or the step ends (false).
bool ConsoleSimulator::runFrame() {
    SimulationStep &step = *m_step;
    const int frame = m_frame;
    m_waiting = false;
    qsizetype frameCommands = 0;
    while (!m_buffer.empty()) {
        Segment &front = m_buffer.front();
        CommandSpan span;
        if (!nextCommand(front, span)) {
            m_bufferSize -= front.remaining;
            m_buffer.pop_front();
            continue;
        }
        // What the buffer has left of this text: after the command, its separator and, for a
        // command cut at the length limit, the character lost there.
        const qsizetype done = (span.text.data() - front.text.constData()) + span.text.size() -
                               front.base + (span.endedBy == CommandEnd::EndOfText ? 0 : 1);
        const qsizetype remaining = qMax<qsizetype>(0, front.size - done);
        m_bufferSize -= front.remaining - remaining;
        front.remaining = remaining;
        Origin origin = front.origin;
        origin.place.line = span.line;
        const QString keep = front.text; // the views into it outlive the segment
        const QStringView text = span.text;

        const QList<QStringView> &args = m_args;
        if (args.isEmpty())
            continue;
        const bool nested = !origin.chain.isEmpty();
        if (nested && ++frameCommands > FrameCommandLimit) {
            step.end = SimulationStep::End::Froze;
            step.freezeChain = origin.chain;
            if (!origin.loopsTo.isEmpty())
                step.freezeChain << origin.loopsTo;
            step.freezePlace = origin.root.line > 0 ? origin.root : origin.place;
            m_buffer.clear();
            m_bufferSize = 0;
            m_stopped = true;
            return false;
        }
        ++step.commandsRun;
        SimulatedCommand command;
        // Only the commands kept for showing need their text.
        const bool kept = m_recording && step.commands.size() < m_recordLimit;
        if (kept)
            command.text = text.trimmed().toString();
        command.place = origin.place;
        command.frame = frame;
        m_commandText = text;
        // The command may run the buffer itself (an exec of a big file), which reuses the
        // command's stores; it is recorded before it runs.
        const qsizetype at = step.commands.size();
        if (kept)
            step.commands.append(command);
        execute(origin, args, command);
        if (m_purchase) {
            step.purchases.append(
                SimulatedPurchase{*m_purchase, text.trimmed().toString(), command.place, frame});
            m_purchase.reset();
        }
        if (kept)
            step.commands[at] = std::move(command);
        if (m_stopped)
            return false;
        if (m_waiting)
            return true;
        if (nested && ++m_nestedCommands >= StepCommandLimit) {
            step.end = SimulationStep::End::StillRunning;
            m_stopped = true;
            return false;
        }
    }
    return true;
}

// The segment's next command and its arguments (into m_args), or false at its end.
bool ConsoleSimulator::nextCommand(Segment &segment, CommandSpan &span) {
    m_treeNode = nullptr;
    if (!segment.tree) {
        if (!segment.commands.next(span))
            return false;
        readConsoleArguments(span.text, m_encoding, m_tokens, m_args);
        return true;
    }
    // A tree holds only the commands that have arguments; the text between them runs as
    // nothing.
    const qsizetype end = segment.endNode < 0 ? segment.tree->topLevelCount() : segment.endNode;
    if (segment.nextNode >= end)
        return false;
    const ScriptNode &node = segment.tree->node(segment.nextNode++);
    m_treeNode = &node;
    m_treeOfNode = segment.tree;
    span.text = node.text;
    span.line = node.line;
    // The file's last line ends at the line feed the game adds after it.
    span.endedBy = node.endedBy == CommandEnd::EndOfText ? CommandEnd::LineBreak : node.endedBy;
    m_args.clear();
    for (const ConsoleToken &token : node.tokens)
        m_args.append(token.text);
    return true;
}

void ConsoleSimulator::execute(const Origin &from, const QList<QStringView> &args,
                               SimulatedCommand &command) {
    // The command word in lower case, and what the game makes of it. A command of the script
    // read already has both in the tree when the word is ASCII, lowered as here; otherwise the
    // word is lowered into a store kept from command to command.
    const bool fromTree = m_treeNode && isAscii(args.first());
    if (!fromTree) {
        m_lower.resize(args.first().size());
        if (!lowerAscii(args.first(), m_lower.data()))
            m_lower = args.first().toString().toLower();
    }
    const QString &lower = fromTree ? m_treeOfNode->nameText(m_treeNode->nameId) : m_lower;
    NameKind kind = NameKind::Unknown;
    if (fromTree) {
        kind = m_treeOfNode->knownName(m_treeNode->nameId).kind;
    } else {
        kind = resolveName(findKnownName(lower), m_game).kind;
    }
    // Every command the simulator follows is one of the client's own.
    switch (kind == NameKind::ClientCommand ? modelledCommand(lower) : Modelled::None) {
    case Modelled::Alias:
        executeAlias(args, from.place, command);
        return;
    case Modelled::Bind:
        executeBind(args, from.place, command);
        return;
    case Modelled::Unbind:
        executeUnbind(args, command);
        return;
    case Modelled::Wait:
        m_waiting = true;
        command.outcome = CommandOutcome::Waited;
        return;
    case Modelled::Exec:
        executeExec(from, args, command);
        return;
    case Modelled::Echo:
        command.outcome = CommandOutcome::Echoed;
        command.detail = joined(args, 1);
        return;
    case Modelled::Setinfo:
        executeSetinfo(args, command);
        return;
    case Modelled::Say:
        executeSay(args, command);
        return;
    case Modelled::None:
        break;
    }
    if (kind == NameKind::ClientCommand) {
        command.outcome = CommandOutcome::Ran;
        // The client's own buy commands of 1.6 and later.
        if (m_recording && (lower == u"buy" || lower == u"autobuy" || lower == u"rebuy"))
            buy(args);
        if (lower.startsWith(u'+') || lower.startsWith(u'-')) {
            pressButton(QStringView(lower).sliced(1), args, lower.startsWith(u'+'), from);
            command.outcome =
                lower.startsWith(u'+') ? CommandOutcome::Pressed : CommandOutcome::Released;
        }
    } else if (const auto found = m_state.aliases.constFind(lower);
               found != m_state.aliases.cend()) {
        const AliasDefinition *alias = &*found;
        command.outcome = CommandOutcome::RanAlias;
        command.detail = alias->text;
        const AliasDefinition copy = *alias;
        if (!addText(copy.text + u" \n"_s, copy.place, true, &from, copy.name)) {
            command.outcome = CommandOutcome::Refused;
            command.note = CommandNote::BufferFull;
            command.detail.clear();
        }
    } else if (kind == NameKind::ClientVariable) {
        if (args.size() == 1) {
            command.outcome = CommandOutcome::ShowedVariable;
            command.detail = m_state.variables.value(lower);
        } else {
            command.outcome = CommandOutcome::SetVariable;
            if (m_recording) {
                command.detail = args.at(1).toString();
                const auto old = m_state.variables.constFind(lower);
                remember(StateChange::Kind::Variable, lower, lower,
                         old == m_state.variables.cend() ? std::nullopt
                                                         : std::optional<QString>(*old));
                m_state.variables.insert(lower, command.detail);
            }
        }
    } else {
        // The server gets the command word and, when there is more, the text from the second
        // argument on; the game's code there handles its own commands.
        command.outcome = kind == NameKind::GameCommand ? CommandOutcome::GameCommand
                                                        : CommandOutcome::SentToServer;
        // A "+" name the client does not know holds nothing: the server gets it as it stands.
        if (kind == NameKind::ServerSetting)
            command.note = CommandNote::ServerSetting;
        else if (kind == NameKind::LaterEngine)
            command.note = CommandNote::LaterVersionName;
        if (m_recording)
            buy(args);
    }
}

void ConsoleSimulator::buy(const QList<QStringView> &args) {
    const auto vgui = m_state.info.constFind(u"_vgui_menus"_s);
    m_purchase = m_buying.command(args.first(), args.size() > 1 ? args.at(1) : QStringView(),
                                  vgui == m_state.info.cend() ? std::nullopt
                                                              : std::optional<QString>(*vgui));
}

// The client sends the command and the raw text after it; the game code's Host_Say shows that
// text to the players (chatAsSaid()).
void ConsoleSimulator::executeSay(const QList<QStringView> &args, SimulatedCommand &command) {
    command.outcome = CommandOutcome::Said;
    if (args.size() < 2) {
        command.note = CommandNote::NothingSaid;
        return;
    }
    command.detail = chatAsSaid(commandArgumentsText(m_commandText, m_encoding));
    if (command.detail.isEmpty())
        command.note = CommandNote::NothingSaid;
}

void ConsoleSimulator::executeAlias(const QList<QStringView> &args, const ScriptPlace &place,
                                    SimulatedCommand &command) {
    command.outcome = CommandOutcome::Refused;
    if (args.size() == 1) {
        command.outcome = CommandOutcome::Ran; // lists the aliases
        return;
    }
    const QStringView name = args.at(1);
    if (encodedLength(name, m_encoding) > MaxAliasName) {
        command.note = CommandNote::AliasNameTooLong;
        return;
    }
    const QString key = name.toString().toLower();
    const KnownName *known = findKnownName(key);
    if (known && known->kind == NameKind::ClientVariable) {
        command.note = CommandNote::VariableNamed;
        return;
    }
    // Arguments from the third on, each followed by a blank, as long as they fit.
    QString text;
    for (qsizetype i = 2; i < args.size(); ++i) {
        text += args.at(i).first(
            qMin(args.at(i).size(), qMax<qsizetype>(0, MaxAliasBody - text.size())));
        text += u' ';
    }
    text.chop(text.isEmpty() ? 0 : 1);
    const auto found = m_state.aliases.find(key);
    const AliasDefinition *old = found == m_state.aliases.end() ? nullptr : &*found;
    if (m_recording)
        remember(StateChange::Kind::Alias, key, old ? old->name : name.toString(),
                 old ? std::optional<QString>(old->text) : std::nullopt);
    if (old) {
        // Defined again: the name keeps its first spelling.
        found->text = text;
        found->place = place;
    } else {
        m_state.aliases.insert(key, AliasDefinition{name.toString(), text, place});
    }
    command.outcome = CommandOutcome::DefinedAlias;
    command.detail = text;
}

void ConsoleSimulator::executeBind(const QList<QStringView> &args, const ScriptPlace &place,
                                   SimulatedCommand &command) {
    command.outcome = CommandOutcome::Refused;
    if (args.size() < 2 || args.size() > 3) {
        command.note = CommandNote::BindArguments;
        return;
    }
    const int key = engineKeyNumber(args.at(1));
    if (key < 0) {
        command.note = CommandNote::NoSuchKey;
        return;
    }
    if (args.size() == 2) {
        command.outcome = CommandOutcome::Ran; // prints the binding
        return;
    }
    const QString text = args.at(2).toString();
    setBinding(key, text, place);
    if (m_recording)
        ++m_state.timesBound[key];
    command.outcome = CommandOutcome::Bound;
    command.detail = text;
}

void ConsoleSimulator::executeUnbind(const QList<QStringView> &args, SimulatedCommand &command) {
    command.outcome = CommandOutcome::Unbound;
    if (args.first().compare(u"unbindall", Qt::CaseInsensitive) == 0) {
        if (!m_recording) {
            m_state.binds.clear();
            return;
        }
        const QList<int> keys = m_state.binds.keys();
        for (int key : keys)
            setBinding(key, {}, {});
        return;
    }
    command.outcome = CommandOutcome::Refused;
    if (args.size() != 2) {
        command.note = CommandNote::UnbindArguments;
        return;
    }
    const int key = engineKeyNumber(args.at(1));
    if (key < 0) {
        command.note = CommandNote::NoSuchKey;
        return;
    }
    setBinding(key, {}, {});
    command.outcome = CommandOutcome::Unbound;
}

void ConsoleSimulator::setBinding(int key, const QString &text, const ScriptPlace &place) {
    if (m_recording) {
        const auto old = m_state.binds.constFind(key);
        remember(StateChange::Kind::Bind, QString::number(key), engineKeyName(key),
                 old == m_state.binds.cend() ? std::nullopt : std::optional<QString>(old->text));
    }
    if (text.isEmpty())
        m_state.binds.remove(key);
    else
        m_state.binds.insert(key, KeyBinding{text, place});
}

void ConsoleSimulator::executeExec(const Origin &from, const QList<QStringView> &args,
                                   SimulatedCommand &command) {
    command.outcome = CommandOutcome::Refused;
    if (args.size() != 2) {
        command.note = CommandNote::ExecArguments;
        return;
    }
    const QString name = args.at(1).toString();
    const std::optional<QByteArray> bytes = m_readFile ? m_readFile(name) : std::nullopt;
    if (!bytes) {
        command.note = CommandNote::NoSuchFile;
        return;
    }
    const ConsoleText text = ConsoleText::fromBytes(*bytes);
    const QString chain = u"exec "_s + name;
    command.outcome = CommandOutcome::Executed;
    command.detail = name;
    // Cmd_Exec_f: a file that fits goes in whole, in front of what the buffer holds; one that
    // does not runs line by line from here, the buffer's other commands first.
    if (m_bufferSize + text.bytes + 2 >= CommandBufferSize) {
        runLineByLine(fileLines(text, originOf({name, 1}, &from, chain)));
        return;
    }
    // The line feed before the file counts as a line of its own.
    if (!addText(u'\n' + text.text + u'\n', {name, 0}, true, &from, chain)) {
        command.outcome = CommandOutcome::Refused;
        command.note = CommandNote::FileTooBig;
        command.detail.clear();
    }
}

// setinfo KEY VALUE (Host_SetInfo_f, rehlds/engine/host_cmd.cpp; Info_SetValueForKey and
// Info_SetValueForStarKey, info.cpp): "*" keys are the server's; "\", '"' and ".." are
// refused (".." without a word); an empty value removes the key; a pair that would take the
// string to 256 bytes is refused, but for the keys the game keeps at any cost, which push the
// longest others out.
void ConsoleSimulator::executeSetinfo(const QList<QStringView> &args, SimulatedCommand &command) {
    command.outcome = CommandOutcome::Refused;
    if (args.size() == 1) {
        command.outcome = CommandOutcome::Ran; // prints the info string
        return;
    }
    if (args.size() != 3) {
        command.note = CommandNote::SetinfoArguments;
        return;
    }
    const QStringView key = args.at(1);
    const QStringView value = args.at(2);
    if (key.startsWith(u'*')) {
        command.note = CommandNote::InfoStarKey;
        return;
    }
    for (QStringView field : {key, value}) {
        if (field.contains(u'\\') || field.contains(u'"')) {
            command.note = CommandNote::InfoCharacter;
            return;
        }
    }
    if (key.contains(u"..") || value.contains(u"..")) {
        command.note = CommandNote::InfoDots;
        return;
    }
    for (QStringView field : {key, value}) {
        if (encodedLength(field, m_encoding) > MaxInfoField) {
            command.note = CommandNote::InfoTooLong;
            return;
        }
    }
    const QString keyText = key.toString();
    const auto pairBytes = [this](const QString &k, const QString &v) {
        return 2 + encodedLength(k, m_encoding) + encodedLength(v, m_encoding);
    };
    qsizetype others = 0;
    for (auto it = m_state.info.cbegin(); it != m_state.info.cend(); ++it) {
        if (it.key() != keyText)
            others += pairBytes(it.key(), it.value());
    }
    const qsizetype needed = value.isEmpty() ? 0 : pairBytes(keyText, value.toString());
    static const QSet<QString> kept = {u"name"_s,     u"model"_s,       u"rate"_s,
                                       u"topcolor"_s, u"bottomcolor"_s, u"cl_updaterate"_s,
                                       u"cl_lw"_s,    u"cl_lc"_s};
    if (others + needed > MaxUserinfo && !kept.contains(keyText)) {
        command.note = CommandNote::InfoFull;
        return;
    }
    command.outcome = CommandOutcome::SetInfo;
    command.detail = value.toString();
    const auto old = m_state.info.constFind(keyText);
    remember(StateChange::Kind::Info, keyText, keyText,
             old == m_state.info.cend() ? std::nullopt : std::optional<QString>(*old));
    m_state.info.remove(keyText);
    if (value.isEmpty())
        return;
    // A key kept at any cost pushes the longest others out (Info_FindLargestKey).
    while (others + needed > MaxUserinfo && !m_state.info.isEmpty()) {
        auto largest = m_state.info.begin();
        for (auto it = m_state.info.begin(); it != m_state.info.end(); ++it) {
            if (pairBytes(it.key(), it.value()) > pairBytes(largest.key(), largest.value()))
                largest = it;
        }
        others -= pairBytes(largest.key(), largest.value());
        remember(StateChange::Kind::Info, largest.key(), largest.key(), largest.value());
        m_state.info.erase(largest);
    }
    m_state.info.insert(keyText, command.detail);
}

// A "+" command holds its button down under the key number it is given, a "-" command lets
// go (KeyDown and KeyUp, ValveSoftware/halflife cl_dll/input.cpp). A button has two places for
// keys, 0 standing for none: a number already in one of them (0 among them, which atoi makes
// of a word) changes nothing; a third key changes nothing; no number stands for -1 on a
// press, and on a release lets go whatever holds it. The button is up when both are 0.
void ConsoleSimulator::pressButton(QStringView button, const QList<QStringView> &args, bool down,
                                   const Origin &from) {
    const QString name = button.toString();
    const bool numbered = args.size() > 1 && !args.at(1).isEmpty();
    const int key = numbered ? leadingNumber(args.at(1)) : -1;
    const auto found = m_state.held.constFind(name);
    const bool wasHeld = found != m_state.held.cend();
    HeldButton state = wasHeld ? *found : HeldButton{};
    std::array<int, 2> &keys = state.keys;
    if (down) {
        if (key == keys[0] || key == keys[1])
            return;
        if (keys[0] == 0)
            keys[0] = key;
        else if (keys[1] == 0)
            keys[1] = key;
        else
            return;
    } else if (!numbered) {
        keys = {0, 0};
    } else if (keys[0] == key) {
        keys[0] = 0;
    } else if (keys[1] == key) {
        keys[1] = 0;
    } else {
        return;
    }
    const bool held = keys[0] != 0 || keys[1] != 0;
    if (held && !wasHeld) {
        state.pressedAt = from.place;
        state.startedAt = from.root.line > 0 ? from.root : from.place;
    }
    if (held != wasHeld)
        remember(StateChange::Kind::Button, name, u'+' + name,
                 wasHeld ? std::optional<QString>(u"held"_s) : std::nullopt);
    if (held)
        m_state.held.insert(name, state);
    else
        m_state.held.remove(name);
}

void ConsoleSimulator::remember(StateChange::Kind kind, const QString &key, const QString &name,
                                const std::optional<QString> &value) {
    QSet<QString> &touched = m_touched[size_t(kind)];
    if (!m_recording || touched.contains(key))
        return;
    touched.insert(key);
    m_before.append(Before{kind, key, name, value});
}

std::optional<QString> ConsoleSimulator::currentValue(StateChange::Kind kind,
                                                      const QString &key) const {
    switch (kind) {
    case StateChange::Kind::Bind: {
        const auto found = m_state.binds.constFind(key.toInt());
        return found == m_state.binds.cend() ? std::nullopt : std::optional<QString>(found->text);
    }
    case StateChange::Kind::Alias: {
        const auto found = m_state.aliases.constFind(key);
        return found == m_state.aliases.cend() ? std::nullopt : std::optional<QString>(found->text);
    }
    case StateChange::Kind::Variable: {
        const auto found = m_state.variables.constFind(key);
        return found == m_state.variables.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    case StateChange::Kind::Info: {
        const auto found = m_state.info.constFind(key);
        return found == m_state.info.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    case StateChange::Kind::Button:
        return m_state.held.contains(key) ? std::optional<QString>(u"held"_s) : std::nullopt;
    }
    return std::nullopt;
}

QList<StateChange> ConsoleSimulator::takeChanges() {
    QList<StateChange> changes;
    for (const Before &before : std::as_const(m_before)) {
        const std::optional<QString> after = currentValue(before.kind, before.key);
        if (after != before.value)
            changes.append(StateChange{before.kind, before.name, before.value, after});
    }
    m_before.clear();
    for (QSet<QString> &touched : m_touched)
        touched.clear();
    return changes;
}

const char *commandOutcomeName(CommandOutcome outcome) {
    switch (outcome) {
    case CommandOutcome::Ran:
        return "ran";
    case CommandOutcome::SentToServer:
        return "sent-to-server";
    case CommandOutcome::GameCommand:
        return "game-command";
    case CommandOutcome::RanAlias:
        return "ran-alias";
    case CommandOutcome::DefinedAlias:
        return "defined-alias";
    case CommandOutcome::Bound:
        return "bound";
    case CommandOutcome::Unbound:
        return "unbound";
    case CommandOutcome::SetVariable:
        return "set-variable";
    case CommandOutcome::ShowedVariable:
        return "showed-variable";
    case CommandOutcome::SetInfo:
        return "set-info";
    case CommandOutcome::Pressed:
        return "pressed";
    case CommandOutcome::Released:
        return "released";
    case CommandOutcome::Waited:
        return "waited";
    case CommandOutcome::Executed:
        return "executed";
    case CommandOutcome::Echoed:
        return "echoed";
    case CommandOutcome::Said:
        return "said";
    case CommandOutcome::Refused:
        return "refused";
    }
    return "ran";
}

} // namespace quorbind
