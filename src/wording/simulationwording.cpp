#include "wording/simulationwording.h"

using namespace Qt::StringLiterals;

namespace quorbind {

QString commandNoteText(CommandNote note) {
    switch (note) {
    case CommandNote::None:
        break;
    case CommandNote::BufferFull:
        return u"the command buffer is full"_s;
    case CommandNote::ServerSetting:
        return u"a server setting: it does nothing on someone else's server"_s;
    case CommandNote::LaterVersionName:
        return u"a name of later versions of the game"_s;
    case CommandNote::AliasNameTooLong:
        return u"the alias name is too long"_s;
    case CommandNote::VariableNamed:
        return u"a console variable has that name"_s;
    case CommandNote::BindArguments:
        return u"bind takes a key and one command text"_s;
    case CommandNote::NoSuchKey:
        return u"no key has that name"_s;
    case CommandNote::UnbindArguments:
        return u"unbind takes one key"_s;
    case CommandNote::ExecArguments:
        return u"exec takes one file name"_s;
    case CommandNote::NoSuchFile:
        return u"no such file beside the script"_s;
    case CommandNote::FileTooBig:
        return u"the file does not fit in the command buffer"_s;
    case CommandNote::SetinfoArguments:
        return u"setinfo takes a key and a value"_s;
    case CommandNote::InfoCharacter:
        return u"the info string holds no \\ or \""_s;
    case CommandNote::InfoTooLong:
        return u"an info key or value is too long"_s;
    case CommandNote::InfoDots:
        return u"the game refuses \"..\" in info without a word"_s;
    case CommandNote::InfoStarKey:
        return u"keys starting with * are the server's"_s;
    case CommandNote::InfoFull:
        return u"the info string would pass its 255 bytes"_s;
    case CommandNote::NothingSaid:
        return u"no text: the server says nothing"_s;
    }
    return {};
}

QString commandDetail(const SimulatedCommand &command) {
    return command.note == CommandNote::None ? command.detail : commandNoteText(command.note);
}

} // namespace quorbind
