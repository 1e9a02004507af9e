#include "wording/findingwording.h"

#include "model/enumtable.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// A finding's sentence in English and in Russian, with its %1, %2, … left open. Both take the
// same values.
struct Row {
    FindingText text;
    const char16_t *english;
    const char16_t *russian;
};

constexpr std::array<Row, FindingTextCount> Rows = {{
    {FindingText::NulByte,
     u"A NUL byte on this line ends the file for the game: the %1 bytes from it on never run.",
     u"Нулевой байт в этой строке обрывает файл для игры: остаток файла (байт: %1) не "
     u"выполнится никогда."},
    {FindingText::ScriptTooBig,
     u"The file takes %1 bytes and does not fit the game's command buffer of %2 bytes: the "
     u"oldest versions of the game run none of it, later ones run it line by line.",
     u"Файл (байт: %1) не помещается в буфер команд игры (байт: %2): самые старые версии "
     u"игры не выполнят из него ничего, более новые выполнят его по строкам."},
    {FindingText::OpenQuoteHarmless,
     u"A quote opened on this line is never closed; the game reads what follows it as one "
     u"argument, which here is what the line means.",
     u"Кавычка, открытая в этой строке, не закрыта; игра читает всё после неё как один "
     u"аргумент, и здесь это то, что строка и значит."},
    {FindingText::OpenQuoteSwallows,
     u"A quote opened on this line is never closed, so the rest of the line, any \";\" "
     u"included, becomes one argument.",
     u"Кавычка, открытая в этой строке, не закрыта, поэтому остаток строки вместе со всеми "
     u"\";\" становится одним аргументом."},
    {FindingText::CommandTooLong,
     u"This command takes %1 bytes: the game keeps the first %2, loses the next one and runs "
     u"the rest as a command of its own.",
     u"Команда слишком длинная (байт: %1): игра оставляет её начало (байт: %2), теряет "
     u"следующий байт и выполняет остаток как отдельную команду."},
    {FindingText::CommandAfterComment,
     u"The \";\" inside the comment on this line ends it, so the game runs %1.",
     u"\";\" внутри комментария в этой строке заканчивает его, и игра выполняет %1."},
    {FindingText::FreezeOnLine,
     u"Running this line starts commands that never end, and the game hangs.",
     u"Эта строка запускает команды, которые не кончаются, и игра зависает."},
    {FindingText::FreezeOnLineLoop,
     u"Running this line sets off aliases calling each other without end (%1), and the game "
     u"hangs.",
     u"Эта строка запускает алиасы, бесконечно вызывающие друг друга (%1), и игра зависает."},
    {FindingText::FreezeOnLineTooMany,
     u"Running this line runs so many commands in one frame (aliases %1), and the game hangs.",
     u"Эта строка выполняет за один кадр слишком много команд (алиасы %1), и игра зависает."},
    {FindingText::FreezeOnKey,
     u"Pressing or letting go %1 starts commands that never end, and the game hangs.",
     u"Нажатие или отпускание %1 запускает команды, которые не кончаются, и игра зависает."},
    {FindingText::FreezeOnKeyLoop,
     u"Pressing or letting go %1 sets off aliases calling each other without end (%2), and the "
     u"game hangs.",
     u"Нажатие или отпускание %1 запускает алиасы, бесконечно вызывающие друг друга (%2), и "
     u"игра зависает."},
    {FindingText::FreezeOnKeyTooMany,
     u"Pressing or letting go %1 runs so many commands in one frame (aliases %2), and the game "
     u"hangs.",
     u"Нажатие или отпускание %1 выполняет за один кадр слишком много команд (алиасы %2), и "
     u"игра зависает."},
    {FindingText::ExecLoopOnLine,
     u"Running this line sets off files that run one another with exec without end (%1), and "
     u"the game hangs.",
     u"Эта строка запускает файлы, которые бесконечно выполняют друг друга через exec (%1), и "
     u"игра зависает."},
    {FindingText::ExecLoopOnKey,
     u"Pressing or letting go %1 sets off files that run one another with exec without end "
     u"(%2), and the game hangs.",
     u"Нажатие или отпускание %1 запускает файлы, которые бесконечно выполняют друг друга "
     u"через exec (%2), и игра зависает."},
    {FindingText::HeldButton, u"When %1 is let go, %2 stays pressed.",
     u"После отпускания %1 %2 остаётся в нажатом состоянии."},
    {FindingText::HeldButtons, u"When %1 is let go, %2 stay pressed.",
     u"После отпускания %1 %2 остаются в нажатом состоянии."},
    {FindingText::ExecMissing,
     u"There is no file %1 beside this script, so what it would define is not known here.",
     u"Рядом с этим скриптом нет файла %1, поэтому неизвестно, что он определил бы."},
    {FindingText::MissingMinusTwin,
     u"The alias %1 has no %2 twin, so letting its key go runs an unknown command.",
     u"У алиаса %1 нет пары %2, поэтому отпускание его клавиши выполняет неизвестную "
     u"команду."},
    {FindingText::MissingPlusTwin,
     u"The alias %1 has no %2 twin, so no key press ever leads to it.",
     u"У алиаса %1 нет пары %2, поэтому никакое нажатие клавиши к нему не ведёт."},
    {FindingText::UnusedAlias, u"The alias %1 is never bound or called.",
     u"Алиас %1 нигде не назначен и не вызван."},
    {FindingText::TooManyArguments,
     u"This command has more than %1 words, and the game reads only the first %1.",
     u"В этой команде больше %1 слов, а игра читает только первые %1."},
    {FindingText::ArgumentTooLong,
     u"An argument of this command takes %1 bytes, and the game drops an argument over %2 "
     u"bytes together with every argument after it.",
     u"Аргумент этой команды слишком длинный (байт: %1), а игра отбрасывает аргумент длиннее "
     u"%2 байт вместе со всеми аргументами после него."},
    {FindingText::GluedComment,
     u"The \"//\" in %1 starts no comment because it is glued to the word before it; put a "
     u"blank before it.",
     u"\"//\" в %1 не начинает комментарий, потому что приклеен к слову перед ним; поставьте "
     u"перед ним пробел."},
    {FindingText::SemicolonKey,
     u"A bare \";\" ends the command, so no key is bound and the rest of the line runs at "
     u"once; write SEMICOLON for that key.",
     u"Одиночная \";\" заканчивает команду, поэтому клавиша не назначается, а остаток строки "
     u"выполняется сразу; для этой клавиши пишите SEMICOLON."},
    {FindingText::UpperCaseKey, u"Letter keys are lower case: the game never sends %1, write %2.",
     u"Буквенные клавиши пишутся строчными: игра никогда не посылает %1, пишите %2."},
    {FindingText::UnknownKey, u"The game knows no key named %1, so this line binds nothing.",
     u"Игра не знает клавиши с именем %1, поэтому эта строка ничего не назначает."},
    {FindingText::AliasNameTooLong,
     u"The alias name %1 has %2 characters, and the game refuses names over %3.",
     u"Имя алиаса %1 слишком длинное (символов: %2), а игра не принимает имена длиннее "
     u"предела (%3)."},
    {FindingText::AliasNameTaken,
     u"%1 is already a command or variable of the game, so an alias of that name does not "
     u"work as meant.",
     u"%1 уже команда или переменная игры, поэтому алиас с таким именем работает не так, как "
     u"задумано."},
    {FindingText::AliasBodyTooLong,
     u"The alias %1 holds %2 characters, and the game keeps no more than %3.",
     u"Алиас %1 слишком длинный (символов: %2), а игра хранит не больше %3."},
    {FindingText::ValueCut,
     u"The game sets %1 to %2, its first argument only, not to %3; put the value in quotes.",
     u"Игра устанавливает %1 в %2, только первый аргумент, а не в %3; возьмите значение в "
     u"кавычки."},
    {FindingText::NameTooLong, u"The name takes %1 bytes, and the game cuts it to %2.",
     u"Имя слишком длинное (байт: %1), и игра обрезает его до предела (%2)."},
    {FindingText::NameBadCharacter,
     u"A name that holds \"..\", a double quote or a backslash becomes \"unnamed\" in the "
     u"game.",
     u"Имя, в котором есть \"..\", двойная кавычка или обратная косая черта, в игре "
     u"становится \"unnamed\"."},
    {FindingText::NameNonAscii,
     u"The name holds characters outside ASCII, which the game may show as squares or drop.",
     u"В имени есть символы вне ASCII; игра может показать их квадратиками или выбросить."},
    {FindingText::InfoKeyBadCharacter,
     u"The game refuses an info key that holds a double quote or a backslash.",
     u"Игра отвергает ключ info, в котором есть двойная кавычка или обратная косая черта."},
    {FindingText::InfoValueBadCharacter,
     u"The game refuses an info value that holds a double quote or a backslash.",
     u"Игра отвергает значение info, в котором есть двойная кавычка или обратная косая "
     u"черта."},
    {FindingText::InfoKeyTooLong,
     u"The info key takes %1 bytes, and the game refuses more than %2.",
     u"Ключ info слишком длинный (байт: %1), а игра отвергает больше %2."},
    {FindingText::InfoValueTooLong,
     u"The info value takes %1 bytes, and the game refuses more than %2.",
     u"Значение info слишком длинное (байт: %1), а игра отвергает больше %2."},
    {FindingText::InfoKeyRisky,
     u"The info key takes %1 bytes, and only up to %2 pass every server.",
     u"Ключ info длинный (байт: %1), а не всякий сервер пропускает больше %2."},
    {FindingText::InfoValueRisky,
     u"The info value takes %1 bytes, and only up to %2 pass every server.",
     u"Значение info длинное (байт: %1), а не всякий сервер пропускает больше %2."},
    {FindingText::SetinfoOneArgument,
     u"setinfo sets something only when given exactly a key and a value, and here it has %1 "
     u"argument.",
     u"setinfo что-то устанавливает, только если ему даны ровно ключ и значение, а здесь у "
     u"него аргументов: %1."},
    {FindingText::SetinfoArguments,
     u"setinfo sets something only when given exactly a key and a value, and here it has %1 "
     u"arguments.",
     u"setinfo что-то устанавливает, только если ему даны ровно ключ и значение, а здесь у "
     u"него аргументов: %1."},
    {FindingText::ChatNeverSaid,
     u"The game skips letters outside ASCII at the start of a chat message, so %1 is never "
     u"said; put the message in quotes.",
     u"Игра пропускает буквы вне ASCII в начале сообщения чата, поэтому %1 не будет сказано "
     u"никогда; возьмите сообщение в кавычки."},
    {FindingText::ChatWordsDropped,
     u"The game skips the words outside ASCII at the start of a chat message, so it says %1 "
     u"instead of %2; put the message in quotes.",
     u"Игра пропускает слова вне ASCII в начале сообщения чата, поэтому она скажет %1 вместо "
     u"%2; возьмите сообщение в кавычки."},
    {FindingText::ChatNonAscii,
     u"The chat message holds characters outside ASCII, which the game may show as squares "
     u"or drop.",
     u"В сообщении чата есть символы вне ASCII; игра может показать их квадратиками или "
     u"выбросить."},
    {FindingText::LaterVersion,
     u"Only version %1 and later of the game know %2; an older game or server ignores it.",
     u"%2 знают только версии игры %1 и новее; более старая игра или сервер его пропустит."},
    {FindingText::ServerSetting,
     u"%1 is a server setting: it does nothing unless you run the server.",
     u"%1 — настройка сервера: она ничего не делает, если сервер запустили не вы."},
    {FindingText::ServerPrefixed,
     u"%1 is not a setting of the client, and a server setting does nothing unless you run "
     u"the server.",
     u"%1 — не настройка клиента, а настройка сервера ничего не делает, если сервер запустили "
     u"не вы."},
    {FindingText::LaterEngineName,
     u"%1 is a setting of the later engine generation's games; this game has no such setting "
     u"and ignores the line.",
     u"%1 — настройка игр следующего поколения движка; в этой игре такой настройки нет, и "
     u"строка пропускается."},
    {FindingText::RunsBeforeDefinition,
     u"%1 runs before line %2 defines the alias of that name, so the game passes it to the "
     u"server.",
     u"%1 выполняется раньше, чем строка %2 определяет алиас с этим именем, поэтому игра "
     u"передаёт его серверу."},
    {FindingText::ProseRunAsCommand,
     u"The game runs this line as the command %1, which does not exist: it reads as text, so "
     u"start it with \"//\" to make it a comment.",
     u"Игра выполняет эту строку как команду %1, которой нет: это читается как текст, так что "
     u"начните строку с \"//\", чтобы сделать её комментарием."},
    {FindingText::MaybeDefinedElsewhere,
     u"%1 is neither a command of the game nor an alias defined here; a script file this one "
     u"runs but that could not be read may define it.",
     u"%1 — не команда игры и не алиас, определённый здесь; его может определять файл "
     u"скрипта, который этот запускает, но который не удалось прочитать."},
    {FindingText::UnknownToClient,
     u"The client does not know %1, so it passes it to the server, which does something only "
     u"if its game code or a plugin knows it.",
     u"Клиент не знает %1 и передаёт его серверу, а тот что-то сделает, только если это знает "
     u"его игровой код или плагин."},
    {FindingText::EssentialUnbound,
     u"After this unbindall no key is bound to %1 by the end of the script.",
     u"После этого unbindall до конца скрипта ни одна клавиша не назначена на %1."},
    {FindingText::SensitivityZero, u"With sensitivity %1 the mouse does not turn the view.",
     u"При sensitivity %1 мышь не поворачивает обзор."},
    {FindingText::MissingSemicolon,
     u"%1 stands as an argument of %2, so the game never runs it; a \";\" before it is "
     u"probably missing.",
     u"%1 стоит как аргумент %2, поэтому игра его не выполнит; видимо, перед ним пропущена "
     u"\";\"."},
    {FindingText::SpecialNotRun,
     u"\"special\" runs the alias \"_special\" only in Team Fortress Classic; in this game it "
     u"does not, so the script's \"_special\" never runs from here.",
     u"\"special\" запускает алиас \"_special\" только в Team Fortress Classic; в этой игре "
     u"нет, поэтому \"_special\" скрипта отсюда не выполнится никогда."},
    {FindingText::UserinfoTooLong,
     u"With this line the player's info would take %1 characters, more than the %2 the game "
     u"keeps, so the game refuses it.",
     u"С этой строкой info игрока заняло бы больше, чем хранит игра (символов: %1; "
     u"предел: %2), поэтому игра её отвергает."},
    {FindingText::KeyBoundTwice, u"The key %1 is bound again on line %2, and that later bind wins.",
     u"Клавиша %1 назначается снова в строке %2, и действует то, более позднее назначение."},
}};

static_assert(rowsFollowEnumeration(Rows, &Row::text, FindingTextCount),
              "one row per sentence, in the order of the enumeration");

} // namespace

QStringView englishFindingText(FindingText text) {
    return QStringView(Rows.at(size_t(text)).english);
}

QStringView russianFindingText(FindingText text) {
    return QStringView(Rows.at(size_t(text)).russian);
}

QString fillFindingText(QStringView pattern, const QStringList &values) {
    QString sentence;
    sentence.reserve(pattern.size() + 16 * values.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == u'%' && at + 1 < pattern.size()) {
            const int number = pattern[at + 1].digitValue();
            if (number >= 1 && number <= values.size()) {
                sentence += values.at(number - 1);
                ++at;
                continue;
            }
        }
        sentence += c;
    }
    return sentence;
}

QString findingSentence(const Finding &finding, bool russian) {
    return fillFindingText(russian ? russianFindingText(finding.text)
                                   : englishFindingText(finding.text),
                           finding.values);
}

QString severityWord(Severity severity, bool russian) {
    switch (severity) {
    case Severity::Error:
        return russian ? u"Ошибка"_s : u"Error"_s;
    case Severity::Warning:
        return russian ? u"Предупреждение"_s : u"Warning"_s;
    case Severity::Note:
        break;
    }
    return russian ? u"Замечание"_s : u"Note"_s;
}

} // namespace quorbind
