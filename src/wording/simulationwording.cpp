/*
 * Words the notes the console simulator attaches to commands. commandNoteText maps each
 * CommandNote to a short phrase translated in the "SimulationWording" context, with an empty
 * string for None. commandDetail decides what follows one SimulatedCommand: its note in words when
 * it has one, otherwise the command's own detail text. A note therefore hides the detail
 * completely.
 */
#include "wording/simulationwording.h"

#include <QCoreApplication>

namespace quorbind {

// Every enumerator except None returns from inside the switch. None, and any value outside the
// enumeration, reach the empty string after it. Callers can therefore treat an empty result as "no
// note".
QString commandNoteText(CommandNote note) {
    switch (note) {
    case CommandNote::None:
        break;
    case CommandNote::BufferFull:
        return QCoreApplication::translate("SimulationWording", "the command buffer is full");
    case CommandNote::ServerSetting:
        return QCoreApplication::translate(
            "SimulationWording", "a server setting: it does nothing on someone else's server");
    case CommandNote::LaterVersionName:
        return QCoreApplication::translate("SimulationWording",
                                           "a name of later versions of the game");
    case CommandNote::AliasNameTooLong:
        return QCoreApplication::translate("SimulationWording", "the alias name is too long");
    case CommandNote::VariableNamed:
        return QCoreApplication::translate("SimulationWording", "a console variable has that name");
    case CommandNote::BindArguments:
        return QCoreApplication::translate("SimulationWording",
                                           "bind takes a key and one command text");
    case CommandNote::NoSuchKey:
        return QCoreApplication::translate("SimulationWording", "no key has that name");
    case CommandNote::UnbindArguments:
        return QCoreApplication::translate("SimulationWording", "unbind takes one key");
    case CommandNote::ExecArguments:
        return QCoreApplication::translate("SimulationWording", "exec takes one file name");
    case CommandNote::NoSuchFile:
        return QCoreApplication::translate("SimulationWording", "no such file beside the script");
    case CommandNote::FileTooBig:
        return QCoreApplication::translate("SimulationWording",
                                           "the file does not fit in the command buffer");
    case CommandNote::SetinfoArguments:
        return QCoreApplication::translate("SimulationWording", "setinfo takes a key and a value");
    // The C++ escapes make the reader see a single backslash and a double quote in this phrase.
    case CommandNote::InfoCharacter:
        return QCoreApplication::translate("SimulationWording",
                                           "the info string holds no \\ or \"");
    case CommandNote::InfoTooLong:
        return QCoreApplication::translate("SimulationWording", "an info key or value is too long");
    case CommandNote::InfoDots:
        return QCoreApplication::translate("SimulationWording",
                                           "the game refuses \"..\" in info without a word");
    case CommandNote::InfoStarKey:
        return QCoreApplication::translate("SimulationWording",
                                           "keys starting with * are the server's");
    case CommandNote::InfoFull:
        return QCoreApplication::translate("SimulationWording",
                                           "the info string would pass its 255 bytes");
    case CommandNote::NothingSaid:
        return QCoreApplication::translate("SimulationWording", "no text: the server says nothing");
    }
    return {};
}

// Chooses between the note and the detail. It never shows both.
QString commandDetail(const SimulatedCommand &command) {
    // For example, a command with note NoSuchKey shows "no key has that name" in place of whatever
    // detail it carries. A command with note None shows its detail as stored, untranslated.
    return command.note == CommandNote::None ? command.detail : commandNoteText(command.note);
}

} // namespace quorbind
