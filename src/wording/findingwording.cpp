/*
 * Turns check findings into sentences a person reads. A constant table pairs each FindingText with
 * its English pattern. Each pattern is wrapped in QT_TRANSLATE_NOOP under the "FindingWording"
 * context, so translation tools collect it while the table keeps only the plain literal.
 * findingTextSource picks a row by the enumerator's value, findingPattern looks that English up in
 * the installed translation, and fillFindingText puts the finding's values into the %1, %2, …
 * places in one left-to-right pass. findingSentence chains these three steps. severityWord
 * translates the three severity words in the same context.
 */
#include "wording/findingwording.h"

#include "model/enumtable.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// A finding's sentence as the source says it, in English, with its %1, %2, … left open; every
// translation takes the same values.
struct Row {
    // The enumerator this row belongs to. Lookups never read it: findingTextSource goes by
    // position. The field exists so the static_assert below can compare each row's enumerator with
    // its place in the array.
    FindingText text;
    // The English pattern. QT_TRANSLATE_NOOP leaves the literal as it is, so this exact text is
    // the key that findingPattern hands to translate(). Changing a single character here makes
    // every installed translation miss this sentence and fall back to the English. Some patterns
    // use one placeholder twice (TooManyArguments uses %1 twice) or out of order (UnknownOnPress
    // starts with %3). Both work because fillFindingText replaces placeholders by number, not by
    // position.
    const char *source;
};

// One row per FindingText, in the enumeration's order, sized FindingTextCount, so a table with too
// many rows does not compile. Some sentences come in singular and plural pairs, such as HeldButton
// and HeldButtons, SetinfoOneArgument and SetinfoArguments, and HeldAfterScript and
// HeldAfterScriptMany. The caller picks the enumerator that fits the count; no code here chooses
// between them. A new sentence needs a new enumerator and a row at the matching position.
constexpr std::array<Row, FindingTextCount> Rows = {{
    {FindingText::NulByte,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "A NUL byte on this line ends the file for the game: the %1 bytes from it on never run.")},
    {FindingText::ScriptTooBig,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The file takes %1 bytes, more than the game's command buffer of %2 bytes "
                       "holds, so the game runs it line by line; here that changes nothing.")},
    {FindingText::ScriptTooBigSplitsLines,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The file takes %1 bytes, more than the game's command buffer of %2 bytes "
                       "holds, so the game runs it line by line and ends a line at a TAB or a "
                       "letter outside ASCII too: %3 lines are cut so, the first on line %4.")},
    {FindingText::OpenQuoteHarmless,
     QT_TRANSLATE_NOOP("FindingWording",
                       "A quote opened on this line is never closed; the game ends it at the end "
                       "of the line, as if it were closed there.")},
    {FindingText::OpenQuoteMeantToGoOn,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "A quote opened on this line seems meant to close on line %1, but the game ends it at the "
         "end of this line, so the lines up to line %1 run as commands of their own.")},
    {FindingText::CommandTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "This command takes %1 bytes: the game keeps the first %2, loses the next "
                       "one and runs the rest as a command of its own.")},
    {FindingText::CommandAfterComment,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The \";\" inside the comment on this line ends it, so the game runs %1.")},
    {FindingText::FreezeOnLine,
     QT_TRANSLATE_NOOP("FindingWording",
                       "Running this line starts commands that never end, and the game hangs.")},
    {FindingText::FreezeOnLineLoop,
     QT_TRANSLATE_NOOP("FindingWording", "Running this line sets off aliases calling each other "
                                         "without end (%1), and the game hangs.")},
    {FindingText::FreezeOnLineTooMany,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Running this line runs so many commands in one frame (aliases %1), and the game hangs.")},
    {FindingText::FreezeOnKey,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Pressing or letting go %1 starts commands that never end, and the game hangs.")},
    {FindingText::FreezeOnKeyLoop,
     QT_TRANSLATE_NOOP("FindingWording", "Pressing or letting go %1 sets off aliases calling each "
                                         "other without end (%2), and the game hangs.")},
    {FindingText::FreezeOnKeyTooMany,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Pressing or letting go %1 runs so many commands in one frame (aliases %2), and the game "
         "hangs.")},
    {FindingText::ExecLoopOnLine,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Running this line sets off files that run one another with exec without end (%1), and "
         "the game hangs.")},
    {FindingText::ExecLoopOnKey,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Pressing or letting go %1 sets off files that run one another with exec without end "
         "(%2), and the game hangs.")},
    {FindingText::HeldButton,
     QT_TRANSLATE_NOOP("FindingWording", "When %1 is let go, %2 stays pressed.")},
    {FindingText::HeldButtons,
     QT_TRANSLATE_NOOP("FindingWording", "When %1 is let go, %2 stay pressed.")},
    {FindingText::ExecMissing,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "There is no file %1 beside this script, so what it would define is not known here.")},
    {FindingText::MissingMinusTwin,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "The alias %1 has no %2 twin, so letting its key go runs an unknown command.")},
    {FindingText::TwinMissingUnused,
     QT_TRANSLATE_NOOP("FindingWording", "The alias %1 has no %2 twin; nothing here binds or calls "
                                         "it, so this matters only if you do.")},
    {FindingText::TooManyArguments,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "This command has more than %1 words, and the game reads only the first %1.")},
    {FindingText::ArgumentTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "An argument of this command takes %1 bytes, and the game drops an argument "
                       "over %2 bytes together with every argument after it.")},
    {FindingText::GluedComment,
     QT_TRANSLATE_NOOP("FindingWording", "The \"//\" in %1 starts no comment because it is glued "
                                         "to the word before it; put a blank before it.")},
    {FindingText::SemicolonKey,
     QT_TRANSLATE_NOOP("FindingWording",
                       "A bare \";\" ends the command, so no key is bound and the rest of the line "
                       "runs at once; write SEMICOLON for that key.")},
    {FindingText::UpperCaseKey,
     QT_TRANSLATE_NOOP("FindingWording",
                       "Letter keys are lower case: the game never sends %1, write %2.")},
    {FindingText::UnknownKey,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game knows no key named %1, so this line binds nothing.")},
    {FindingText::AliasNameTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The alias name %1 takes %2 bytes, and the game refuses names over %3.")},
    {FindingText::AliasNameTaken,
     QT_TRANSLATE_NOOP("FindingWording", "%1 is already a command or variable of the game, so an "
                                         "alias of that name does not work as meant.")},
    {FindingText::AliasBodyTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The alias %1 holds %2 characters, and the game keeps no more than %3.")},
    {FindingText::ValueCut,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "The game sets %1 to %2, its first argument only, not to %3; put the value in quotes.")},
    {FindingText::NameTooLong,
     QT_TRANSLATE_NOOP("FindingWording", "The name takes %1 bytes, and the game cuts it to %2.")},
    {FindingText::NameBadCharacter,
     QT_TRANSLATE_NOOP("FindingWording", "A name that holds \"..\", a double quote or a backslash "
                                         "becomes \"unnamed\" in the game.")},
    {FindingText::NameNonAscii,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "The name holds characters outside ASCII, which the game may show as squares or drop.")},
    {FindingText::InfoKeyBadCharacter,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game refuses an info key that holds a double quote or a backslash.")},
    {FindingText::InfoValueBadCharacter,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game refuses an info value that holds a double quote or a backslash.")},
    {FindingText::InfoDots,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game refuses an info key or value that holds \"..\", without a word.")},
    {FindingText::InfoStarKey,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Keys starting with \"*\" belong to the server: the game refuses setinfo %1.")},
    {FindingText::InfoKeyTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The info key takes %1 bytes, and the game refuses more than %2.")},
    {FindingText::InfoValueTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The info value takes %1 bytes, and the game refuses more than %2.")},
    {FindingText::InfoKeyRisky,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The info key takes %1 bytes, and only up to %2 pass every server.")},
    {FindingText::InfoValueRisky,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The info value takes %1 bytes, and only up to %2 pass every server.")},
    {FindingText::SetinfoOneArgument,
     QT_TRANSLATE_NOOP("FindingWording", "setinfo sets something only when given exactly a key and "
                                         "a value, and here it has %1 argument.")},
    {FindingText::SetinfoArguments,
     QT_TRANSLATE_NOOP("FindingWording", "setinfo sets something only when given exactly a key and "
                                         "a value, and here it has %1 arguments.")},
    {FindingText::ChatNeverSaid,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game skips letters outside ASCII at the start of a chat message, so %1 "
                       "is never said; put the message in quotes.")},
    {FindingText::ChatWordsDropped,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game skips the words outside ASCII at the start of a chat message, so "
                       "it says %1 instead of %2; put the message in quotes.")},
    {FindingText::ChatCutBySemicolon,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The \";\" right after %1 ends the chat message before it says anything: "
                       "nothing is said, and what follows runs as commands of its own.")},
    {FindingText::ChatNonAscii,
     QT_TRANSLATE_NOOP("FindingWording", "The chat message holds characters outside ASCII, which "
                                         "the game may show as squares or drop.")},
    {FindingText::ChatShowsComment,
     QT_TRANSLATE_NOOP("FindingWording",
                       "A \"//\" does not end a chat message: the players see %1.")},
    {FindingText::ChatLosesLastCharacter,
     QT_TRANSLATE_NOOP("FindingWording", "The game drops the quote at the start of a chat message "
                                         "and the last character with it: the players see %1.")},
    {FindingText::EchoDropped,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "The console skips words starting with a letter outside ASCII where an argument starts, "
         "so echo prints %1 instead of %2; put the text in quotes.")},
    {FindingText::LaterVersion,
     QT_TRANSLATE_NOOP("FindingWording",
                       "Only version %1 and later of the game know %2; version %3 ignores it.")},
    {FindingText::EarlierVersion,
     QT_TRANSLATE_NOOP("FindingWording",
                       "Only versions up to %1 of the game know %2; version %3 ignores it.")},
    {FindingText::ConditionZeroOnly,
     QT_TRANSLATE_NOOP("FindingWording", "Only Condition Zero knows %1; version %2 ignores it.")},
    {FindingText::ServerSetting,
     QT_TRANSLATE_NOOP("FindingWording",
                       "%1 is a server setting: it does nothing unless you run the server.")},
    {FindingText::ServerPrefixed,
     QT_TRANSLATE_NOOP("FindingWording", "%1 is not a setting of the client, and a server setting "
                                         "does nothing unless you run the server.")},
    {FindingText::ServerSettingsOfLocalGame,
     QT_TRANSLATE_NOOP("FindingWording",
                       "This file runs a game of its own (%2 on line %3), so its %1 server "
                       "settings work there: they do nothing on someone else's server.")},
    {FindingText::ServerSettingsOfServer,
     QT_TRANSLATE_NOOP("FindingWording", "This file sets up a server: its %1 server settings work "
                                         "on the server that runs it, not on a player's game.")},
    {FindingText::ServerSettingsOfGameConfig,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "The game wrote this config.cfg itself and saves its %1 server settings here for the "
         "games you start yourself; on someone else's server they do nothing.")},
    {FindingText::LaterEngineName,
     QT_TRANSLATE_NOOP("FindingWording", "%1 is a setting of the later engine generation's games; "
                                         "this game has no such setting and ignores the line.")},
    {FindingText::RunsBeforeDefinition,
     QT_TRANSLATE_NOOP("FindingWording", "%1 runs before line %2 defines the alias of that name, "
                                         "so the game passes it to the server.")},
    {FindingText::ProseRunAsCommand,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game runs this line as the command %1, which does not exist: it reads "
                       "as text, so start it with \"//\" to make it a comment.")},
    {FindingText::MaybeDefinedElsewhere,
     QT_TRANSLATE_NOOP("FindingWording",
                       "%1 is neither a command of the game nor an alias defined here; a script "
                       "file this one runs but that could not be read may define it.")},
    {FindingText::UnknownToClient,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The client does not know %1, so it passes it to the server, which does "
                       "something only if its game code or a plugin knows it.")},
    {FindingText::UnknownOnPress,
     QT_TRANSLATE_NOOP("FindingWording", "From press %3 of %2 on, %1 runs, which nothing defines: "
                                         "the game passes it to the server.")},
    {FindingText::UnknownBoundInGame,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game wrote this config.cfg and saved its keys as they were bound while "
                       "playing: %1 names they run (%2) are not the client's, so the game passes "
                       "them to the server, where the server or mod played on knows them, or "
                       "another file defines them as aliases.")},
    {FindingText::CutLineRunsAlone,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game reads this file line by line and ends a line at a TAB or a letter "
                       "outside ASCII, so %1, the rest of this line, runs as a command of its own, "
                       "which the client does not know.")},
    {FindingText::OtherGameName,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "%1 is a name of %2; Counter-Strike has no such name and passes it to the server.")},
    {FindingText::ServerPlugin,
     QT_TRANSLATE_NOOP("FindingWording", "This file calls commands of server plug-ins (%1: %2); "
                                         "they do something only on a server that runs them.")},
    {FindingText::GameByName,
     QT_TRANSLATE_NOOP("FindingWording", "Checked as a file of %1: it uses %2 (line %3), which "
                                         "that version has and older ones do not.")},
    {FindingText::GameByConfig,
     QT_TRANSLATE_NOOP("FindingWording", "Checked as a file of %1: it is a config.cfg the game "
                                         "wrote itself, which ends in exec userconfig.cfg.")},
    {FindingText::GameByNames,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "Checked as a file of %1: it uses %2, names of that game that Counter-Strike lacks.")},
    {FindingText::EssentialUnbound,
     QT_TRANSLATE_NOOP("FindingWording",
                       "After this unbindall no key is bound to %1 by the end of the script.")},
    {FindingText::SensitivityZero,
     QT_TRANSLATE_NOOP("FindingWording", "With sensitivity %1 the mouse does not turn the view.")},
    {FindingText::MissingSemicolon,
     QT_TRANSLATE_NOOP("FindingWording", "%1 stands as an argument of %2, so the game never runs "
                                         "it; a \";\" before it is probably missing.")},
    {FindingText::SpecialNotRun,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "\"special\" runs the alias \"_special\" in Half-Life's client, but the client of "
         "Counter-Strike %1 has no such command: the script's \"_special\" never runs from here.")},
    {FindingText::UserinfoTooLong,
     QT_TRANSLATE_NOOP("FindingWording",
                       "With this line the player's info would take %1 characters, more than the "
                       "%2 the game keeps, so the game refuses it.")},
    {FindingText::KeyBoundTwice,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The key %1 is bound again on line %2, and that later bind wins.")},
    {FindingText::HeldAfterScript,
     QT_TRANSLATE_NOOP("FindingWording",
                       "When the file has run, %1 stays pressed, as if its key were held down.")},
    {FindingText::HeldAfterScriptMany,
     QT_TRANSLATE_NOOP("FindingWording",
                       "When the file has run, %1 stay pressed, as if their keys were held down.")},
    {FindingText::AliasArguments,
     QT_TRANSLATE_NOOP(
         "FindingWording",
         "%1 is an alias, and an alias takes no arguments: %2 is never run. Two lines may have run "
         "together; put each command on a line of its own or between \";\".")},
    {FindingText::BindArguments,
     QT_TRANSLATE_NOOP("FindingWording",
                       "bind takes a key and one text, and here %1 words follow the key, so the "
                       "game binds nothing; put the text in quotes.")},
    {FindingText::UnbindallCancels,
     QT_TRANSLATE_NOOP("FindingWording",
                       "This unbindall cancels the %1 binds above it in this file: %2.")},
    {FindingText::MenuBuyNeedsOldMenus,
     QT_TRANSLATE_NOOP("FindingWording",
                       "The game of version %1 shows its own buy menus, and the menuselect "
                       "commands of this buy script buy nothing there; it works only after setinfo "
                       "_vgui_menus 0 (the old text menus).")},
}};

// A compile-time check over the whole table. Its message gives the rule: one row per sentence, in
// the enumeration's order. findingTextSource indexes the array directly without searching, so a
// misplaced row would give another finding's sentence. This check turns that into a build error
// instead of a wrong message at run time.
static_assert(rowsFollowEnumeration(Rows, &Row::text, FindingTextCount),
              "one row per sentence, in the order of the enumeration");

} // namespace

// Returns the English pattern, untranslated, with its placeholders still open.
const char *findingTextSource(FindingText text) {
    // The enumerator's integer value is the array index. std::array::at throws std::out_of_range
    // for a value cast from outside the enumeration, rather than reading past the table.
    return Rows.at(size_t(text)).source;
}

// Returns the pattern in the installed translation, with its placeholders still open.
QString findingPattern(FindingText text) {
    // The context string must be the same "FindingWording" used in the table's QT_TRANSLATE_NOOP,
    // or the catalog lookup misses. When no translation has the text, Qt's translate returns the
    // source text itself, so the English pattern comes back.
    return QCoreApplication::translate("FindingWording", findingTextSource(text));
}

// Builds the sentence one character at a time, so each inserted value is never scanned again. For
// example, pattern "%1 and %2" with values {"%2", "x"} gives "%2 and x", not "x and x".
QString fillFindingText(QStringView pattern, const QStringList &values) {
    QString sentence;
    // Only a capacity guess: the pattern's length plus 16 characters per value. Longer values just
    // make the string grow past it.
    sentence.reserve(pattern.size() + 16 * values.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        // A '%' needs a following character to be a placeholder. A '%' at the very end of the
        // pattern falls through and is copied as it is.
        if (c == u'%' && at + 1 < pattern.size()) {
            // digitValue gives 0 to 9 for a decimal digit and -1 otherwise, so only one digit is
            // read. "%12" becomes the first value followed by '2'. In "%%1", the first '%' sees
            // '%', gets -1 and is copied; the next '%' then takes value 1, giving "%" and the
            // first value.
            const int number = pattern[at + 1].digitValue();
            // %0, and any number beyond the values given, stay literal. For example, "%3" with two
            // values leaves the '%' copied here and the '3' copied on the next pass, so the reader
            // sees "%3". A finding therefore has to carry at least as many values as its pattern's
            // highest placeholder.
            if (number >= 1 && number <= values.size()) {
                // Placeholder n takes the value at index n - 1. The value goes in as it stands,
                // with no further escaping or formatting.
                sentence += values.at(number - 1);
                // Steps over the digit just used. The loop's own increment then moves past the
                // placeholder entirely.
                ++at;
                continue;
            }
        }
        // Anything that is not a usable placeholder is copied unchanged, including a '%' followed
        // by a non-digit.
        sentence += c;
    }
    return sentence;
}

// Translates the finding's pattern, then fills it with the finding's values in their stored order.
QString findingSentence(const Finding &finding) {
    // The translation is applied before the values go in. A translated pattern may therefore move
    // %1 and %2 around, and each value still lands by its number.
    return fillFindingText(findingPattern(finding.text), finding.values);
}

// Translated name of a severity. The three strings share the "FindingWording" context with the
// finding sentences.
QString severityWord(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return QCoreApplication::translate("FindingWording", "Error");
    case Severity::Warning:
        return QCoreApplication::translate("FindingWording", "Warning");
    // Note leaves the switch instead of returning inside it. Its word is then also what any value
    // outside the three enumerators gets, and every path returns a string.
    case Severity::Note:
        break;
    }
    return QCoreApplication::translate("FindingWording", "Note");
}

} // namespace quorbind
