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
     u"The file takes %1 bytes, more than the game's command buffer of %2 bytes holds, so the game "
     u"runs it line by line; here that changes nothing.",
     u"Файл (байт: %1) больше буфера команд игры (байт: %2), поэтому игра выполняет его по "
     u"строкам; здесь это ничего не меняет."},
    {FindingText::ScriptTooBigSplitsLines,
     u"The file takes %1 bytes, more than the game's command buffer of %2 bytes holds, so the game "
     u"runs it line by line and ends a line at a TAB or a letter outside ASCII too: %3 lines are "
     u"cut so, the first on line %4.",
     u"Файл (байт: %1) больше буфера команд игры (байт: %2), поэтому игра выполняет его по "
     u"строкам, а строку обрывает и на табуляции или букве вне ASCII: так разрезано строк: %3, "
     u"первая — строка %4."},
    {FindingText::OpenQuoteHarmless,
     u"A quote opened on this line is never closed; the game ends it at the end of the line, as if "
     u"it were closed there.",
     u"Кавычка, открытая в этой строке, не закрыта; игра заканчивает её в конце строки, как будто "
     u"она там закрыта."},
    {FindingText::OpenQuoteMeantToGoOn,
     u"A quote opened on this line seems meant to close on line %1, but the game ends it at the "
     u"end of this line, so the lines up to line %1 run as commands of their own.",
     u"Кавычка, открытая в этой строке, похоже, должна закрыться в строке %1, но игра заканчивает "
     u"её в конце этой строки, и строки до строки %1 выполняются как отдельные команды."},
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
    {FindingText::TwinMissingUnused,
     u"The alias %1 has no %2 twin; nothing here binds or calls it, so this matters only if you "
     u"do.",
     u"У алиаса %1 нет пары %2; здесь его ничто не назначает и не вызывает, так что это важно, "
     u"только если вы это сделаете."},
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
     u"The alias name %1 takes %2 bytes, and the game refuses names over %3.",
     u"Имя алиаса %1 слишком длинное (байт: %2), а игра не принимает имена длиннее предела (%3)."},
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
    {FindingText::InfoDots,
     u"The game refuses an info key or value that holds \"..\", without a word.",
     u"Игра молча отвергает ключ или значение info, в котором есть \"..\"."},
    {FindingText::InfoStarKey,
     u"Keys starting with \"*\" belong to the server: the game refuses setinfo %1.",
     u"Ключи, начинающиеся с \"*\", принадлежат серверу: игра отвергает setinfo %1."},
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
    {FindingText::ChatCutBySemicolon,
     u"The \";\" right after %1 ends the chat message before it says anything: nothing is said, "
     u"and what follows runs as commands of its own.",
     u"\";\" сразу после %1 заканчивает сообщение чата, пока оно ещё ничего не сказало: ничего не "
     u"сказано, а то, что дальше, выполняется как отдельные команды."},
    {FindingText::ChatNonAscii,
     u"The chat message holds characters outside ASCII, which the game may show as squares "
     u"or drop.",
     u"В сообщении чата есть символы вне ASCII; игра может показать их квадратиками или "
     u"выбросить."},
    {FindingText::ChatShowsComment, u"A \"//\" does not end a chat message: the players see %1.",
     u"\"//\" не заканчивает сообщение чата: игроки увидят %1."},
    {FindingText::ChatLosesLastCharacter,
     u"The game drops the quote at the start of a chat message and the last character with it: the "
     u"players see %1.",
     u"Игра убирает кавычку в начале сообщения чата, а с ней и последний символ: игроки увидят "
     u"%1."},
    {FindingText::EchoDropped,
     u"The console skips words starting with a letter outside ASCII where an argument starts, so "
     u"echo prints %1 instead of %2; put the text in quotes.",
     u"Консоль пропускает слова, начинающиеся с буквы вне ASCII, там, где начинается аргумент, "
     u"поэтому echo напечатает %1 вместо %2; возьмите текст в кавычки."},
    {FindingText::LaterVersion,
     u"Only version %1 and later of the game know %2; version %3 ignores it.",
     u"%2 знают только версии игры %1 и новее; версия %3 его пропускает."},
    {FindingText::EarlierVersion,
     u"Only versions up to %1 of the game know %2; version %3 ignores it.",
     u"%2 знают только версии игры до %1; версия %3 его пропускает."},
    {FindingText::ConditionZeroOnly, u"Only Condition Zero knows %1; version %2 ignores it.",
     u"%1 знает только Condition Zero; версия %2 его пропускает."},
    {FindingText::ServerSetting,
     u"%1 is a server setting: it does nothing unless you run the server.",
     u"%1 — настройка сервера: она ничего не делает, если сервер запустили не вы."},
    {FindingText::ServerPrefixed,
     u"%1 is not a setting of the client, and a server setting does nothing unless you run "
     u"the server.",
     u"%1 — не настройка клиента, а настройка сервера ничего не делает, если сервер запустили "
     u"не вы."},
    {FindingText::ServerSettingsOfLocalGame,
     u"This file runs a game of its own (%2 on line %3), so its %1 server settings work there: "
     u"they do nothing on someone else's server.",
     u"Этот файл запускает свою игру (%2 в строке %3), поэтому его настройки сервера (%1) "
     u"действуют там; на чужом сервере они ничего не делают."},
    {FindingText::ServerSettingsOfServer,
     u"This file sets up a server: its %1 server settings work on the server that runs it, not on "
     u"a player's game.",
     u"Этот файл настраивает сервер: его настройки сервера (%1) действуют на сервере, который его "
     u"выполняет, а не в игре игрока."},
    {FindingText::ServerSettingsOfGameConfig,
     u"The game wrote this config.cfg itself and saves its %1 server settings here for the "
     u"games you start yourself; on someone else's server they do nothing.",
     u"Этот config.cfg записала сама игра: его настройки сервера (%1) она сохраняет для игр, "
     u"которые вы запускаете сами; на чужом сервере они ничего не делают."},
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
    {FindingText::UnknownOnPress,
     u"From press %3 of %2 on, %1 runs, which nothing defines: the game passes it to the server.",
     u"Начиная с нажатия %3 клавиши %2 выполняется %1, которого ничто не определяет: игра передаёт "
     u"его серверу."},
    {FindingText::CutLineRunsAlone,
     u"The game reads this file line by line and ends a line at a TAB or a letter outside "
     u"ASCII, so %1, the rest of this line, runs as a command of its own, which the client does "
     u"not know.",
     u"Игра читает этот файл по строкам и обрывает строку на табуляции или букве вне ASCII, "
     u"поэтому %1, остаток этой строки, выполняется как отдельная команда, которой клиент не "
     u"знает."},
    {FindingText::OtherGameName,
     u"%1 is a name of %2; Counter-Strike has no such name and passes it to the server.",
     u"%1 — имя из %2; в Counter-Strike такого имени нет, и игра передаёт его серверу."},
    {FindingText::ServerPlugin,
     u"This file calls commands of server plug-ins (%1: %2); they do something only on a server "
     u"that runs them.",
     u"Этот файл вызывает команды серверных плагинов (%1: %2); они что-то делают, только на "
     u"сервере, где эти плагины стоят."},
    {FindingText::GameByName,
     u"Checked as a file of %1: it uses %2 (line %3), which that version has and older ones do "
     u"not.",
     u"Проверено как файл для %1: в нём есть %2 (строка %3), которое есть в этой версии и нет в "
     u"более старых."},
    {FindingText::GameByConfig,
     u"Checked as a file of %1: it is a config.cfg the game wrote itself, which ends in exec "
     u"userconfig.cfg.",
     u"Проверено как файл для %1: это config.cfg, который записала сама игра, он кончается на exec "
     u"userconfig.cfg."},
    {FindingText::GameByNames,
     u"Checked as a file of %1: it uses %2, names of that game that Counter-Strike lacks.",
     u"Проверено как файл для %1: в нём есть %2 — имена этой игры, которых нет в Counter-Strike."},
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
     u"\"special\" runs the alias \"_special\" in Half-Life's client, but the client of "
     u"Counter-Strike %1 has no such command: the script's \"_special\" never runs from here.",
     u"\"special\" запускает алиас \"_special\" в клиенте Half-Life, но в клиенте Counter-Strike "
     u"%1 такой команды нет: \"_special\" скрипта отсюда не выполнится никогда."},
    {FindingText::UserinfoTooLong,
     u"With this line the player's info would take %1 characters, more than the %2 the game "
     u"keeps, so the game refuses it.",
     u"С этой строкой info игрока заняло бы больше, чем хранит игра (символов: %1; "
     u"предел: %2), поэтому игра её отвергает."},
    {FindingText::KeyBoundTwice, u"The key %1 is bound again on line %2, and that later bind wins.",
     u"Клавиша %1 назначается снова в строке %2, и действует то, более позднее назначение."},
    {FindingText::HeldAfterScript,
     u"When the file has run, %1 stays pressed, as if its key were held down.",
     u"Когда файл выполнен, %1 остаётся нажатым, как будто его клавишу держат."},
    {FindingText::HeldAfterScriptMany,
     u"When the file has run, %1 stay pressed, as if their keys were held down.",
     u"Когда файл выполнен, %1 остаются нажатыми, как будто их клавиши держат."},
    {FindingText::AliasArguments,
     u"%1 is an alias, and an alias takes no arguments: %2 is never run. Two lines may have run "
     u"together; put each command on a line of its own or between \";\".",
     u"%1 — алиас, а алиас не принимает аргументов: %2 не выполнится никогда. Похоже, две строки "
     u"слились; поставьте каждую команду на свою строку или разделите их \";\"."},
    {FindingText::BindArguments,
     u"bind takes a key and one text, and here %1 words follow the key, so the game binds nothing; "
     u"put the text in quotes.",
     u"bind принимает клавишу и один текст, а здесь после клавиши стоит слов: %1, поэтому игра "
     u"ничего не назначает; возьмите текст в кавычки."},
    {FindingText::UnbindallCancels,
     u"This unbindall cancels the %1 binds above it in this file: %2.",
     u"Этот unbindall отменяет назначения выше него в этом же файле (%1): %2."},
    {FindingText::MenuBuyNeedsOldMenus,
     u"The game of version %1 shows its own buy menus, and the menuselect commands of this buy "
     u"script buy nothing there; it works only after setinfo _vgui_menus 0 (the old text menus).",
     u"Игра версии %1 показывает свои меню покупки, и команды menuselect этого скрипта покупки там "
     u"ничего не покупают; он работает только после setinfo _vgui_menus 0 (старые текстовые "
     u"меню)."},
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
