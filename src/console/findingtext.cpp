/*
 * Keeps the English sentence pattern of every finding in one constant table and fills its numbered
 * placeholders with a finding's values. Rows holds one row per FindingText, and a compile-time
 * check ties the rows to the enumeration, so englishFindingText can reach a pattern by the
 * enumerator's value alone. A caller takes a pattern from englishFindingText and passes it with
 * its values to fillFindingText, which puts the n-th value where %n stands.
 */
#include "console/findingtext.h"

#include "model/enumtable.h"

#include <array>

namespace quorbind {
namespace {

// One sentence of the table, with the finding it belongs to kept beside it so the static_assert
// below can compare each row with its position.
struct Row {
    FindingText text;
    // A UTF-16 string literal, which has static storage, so the view englishFindingText returns
    // stays valid for the whole run without copying.
    const char16_t *english;
};

// Patterns use %1 to %9, since only one digit is read after a %; a pattern may use one placeholder
// twice, as TooManyArguments does, or none at all. A \" in a literal is a quote the sentence
// shows.
constexpr std::array<Row, FindingTextCount> Rows = {{
    {FindingText::NulByte,
     u"A NUL byte on this line ends the file for the game: the %1 bytes from it on never run."},
    {FindingText::ScriptTooBig,
     u"The file takes %1 bytes and does not fit the game's command buffer of %2 bytes: the "
     u"oldest versions of the game run none of it, later ones run it line by line."},
    {FindingText::OpenQuoteHarmless,
     u"A quote opened on this line is never closed; the game reads what follows it as one "
     u"argument, which here is what the line means."},
    {FindingText::OpenQuoteSwallows,
     u"A quote opened on this line is never closed, so the rest of the line, any \";\" "
     u"included, becomes one argument."},
    {FindingText::CommandTooLong,
     u"This command takes %1 bytes: the game keeps the first %2, loses the next one and runs "
     u"the rest as a command of its own."},
    {FindingText::CommandAfterComment,
     u"The \";\" inside the comment on this line ends it, so the game runs %1."},
    {FindingText::FreezeOnLine,
     u"Running this line starts commands that never end, and the game hangs."},
    {FindingText::FreezeOnLineLoop,
     u"Running this line sets off aliases calling each other without end (%1), and the game "
     u"hangs."},
    {FindingText::FreezeOnLineTooMany,
     u"Running this line runs so many commands in one frame (aliases %1), and the game hangs."},
    {FindingText::FreezeOnKey,
     u"Pressing or letting go %1 starts commands that never end, and the game hangs."},
    {FindingText::FreezeOnKeyLoop,
     u"Pressing or letting go %1 sets off aliases calling each other without end (%2), and the "
     u"game hangs."},
    {FindingText::FreezeOnKeyTooMany,
     u"Pressing or letting go %1 runs so many commands in one frame (aliases %2), and the game "
     u"hangs."},
    {FindingText::HeldButton, u"When %1 is let go, %2 stays pressed."},
    {FindingText::HeldButtons, u"When %1 is let go, %2 stay pressed."},
    {FindingText::ExecMissing,
     u"There is no file %1 beside this script, so what it would define is not known here."},
    {FindingText::MissingMinusTwin,
     u"The alias %1 has no %2 twin, so letting its key go runs an unknown command."},
    {FindingText::MissingPlusTwin,
     u"The alias %1 has no %2 twin, so no key press ever leads to it."},
    {FindingText::UnusedAlias, u"The alias %1 is never bound or called."},
    {FindingText::TooManyArguments,
     u"This command has more than %1 words, and the game reads only the first %1."},
    {FindingText::ArgumentTooLong,
     u"An argument of this command takes %1 bytes, and the game drops an argument over %2 "
     u"bytes together with every argument after it."},
    {FindingText::GluedComment,
     u"The \"//\" in %1 starts no comment because it is glued to the word before it; put a "
     u"blank before it."},
    {FindingText::SemicolonKey,
     u"A bare \";\" ends the command, so no key is bound and the rest of the line runs at "
     u"once; write SEMICOLON for that key."},
    {FindingText::UpperCaseKey, u"Letter keys are lower case: the game never sends %1, write %2."},
    {FindingText::UnknownKey, u"The game knows no key named %1, so this line binds nothing."},
    {FindingText::AliasNameTooLong,
     u"The alias name %1 has %2 characters, and the game refuses names over %3."},
    {FindingText::AliasNameTaken,
     u"%1 is already a command or variable of the game, so an alias of that name does not "
     u"work as meant."},
    {FindingText::AliasBodyTooLong,
     u"The alias %1 holds %2 characters, and the game keeps no more than %3."},
    {FindingText::ValueCut,
     u"The game sets %1 to %2, its first argument only, not to %3; put the value in quotes."},
    {FindingText::NameTooLong, u"The name takes %1 bytes, and the game cuts it to %2."},
    {FindingText::NameBadCharacter,
     u"A name that holds \"..\", a double quote or a backslash becomes \"unnamed\" in the "
     u"game."},
    {FindingText::NameNonAscii,
     u"The name holds characters outside ASCII, which the game may show as squares or drop."},
    {FindingText::InfoKeyBadCharacter,
     u"The game refuses an info key that holds a double quote or a backslash."},
    {FindingText::InfoValueBadCharacter,
     u"The game refuses an info value that holds a double quote or a backslash."},
    {FindingText::InfoKeyTooLong,
     u"The info key takes %1 bytes, and the game refuses more than %2."},
    {FindingText::InfoValueTooLong,
     u"The info value takes %1 bytes, and the game refuses more than %2."},
    {FindingText::InfoKeyRisky,
     u"The info key takes %1 bytes, and only up to %2 pass every server."},
    {FindingText::InfoValueRisky,
     u"The info value takes %1 bytes, and only up to %2 pass every server."},
    {FindingText::SetinfoOneArgument,
     u"setinfo sets something only when given exactly a key and a value, and here it has %1 "
     u"argument."},
    {FindingText::SetinfoArguments,
     u"setinfo sets something only when given exactly a key and a value, and here it has %1 "
     u"arguments."},
    {FindingText::ChatNeverSaid,
     u"The game skips letters outside ASCII at the start of a chat message, so %1 is never "
     u"said; put the message in quotes."},
    {FindingText::ChatWordsDropped,
     u"The game skips the words outside ASCII at the start of a chat message, so it says %1 "
     u"instead of %2; put the message in quotes."},
    {FindingText::ChatNonAscii,
     u"The chat message holds characters outside ASCII, which the game may show as squares "
     u"or drop."},
    {FindingText::LaterVersion,
     u"Only version %1 and later of the game know %2; an older game or server ignores it."},
    {FindingText::ServerSetting,
     u"%1 is a server setting: it does nothing unless you run the server."},
    {FindingText::ServerPrefixed,
     u"%1 is not a setting of the client, and a server setting does nothing unless you run "
     u"the server."},
    {FindingText::LaterEngineName,
     u"%1 is a setting of the later engine generation's games; this game has no such setting "
     u"and ignores the line."},
    {FindingText::RunsBeforeDefinition,
     u"%1 runs before line %2 defines the alias of that name, so the game passes it to the "
     u"server."},
    {FindingText::ProseRunAsCommand,
     u"The game runs this line as the command %1, which does not exist: it reads as text, so "
     u"start it with \"//\" to make it a comment."},
    {FindingText::MaybeDefinedElsewhere,
     u"%1 is neither a command of the game nor an alias defined here; a script file this one "
     u"runs but that could not be read may define it."},
    {FindingText::UnknownToClient,
     u"The client does not know %1, so it passes it to the server, which does something only "
     u"if its game code or a plugin knows it."},
    {FindingText::EssentialUnbound,
     u"After this unbindall no key is bound to %1 by the end of the script."},
    {FindingText::SensitivityZero, u"With sensitivity %1 the mouse does not turn the view."},
    {FindingText::MissingSemicolon,
     u"%1 stands as an argument of %2, so the game never runs it; a \";\" before it is "
     u"probably missing."},
    {FindingText::SpecialNotRun,
     u"\"special\" runs the alias \"_special\" only in Team Fortress Classic; in this game it "
     u"does not, so the script's \"_special\" never runs from here."},
    {FindingText::UserinfoTooLong,
     u"With this line the player's info would take %1 characters, more than the %2 the game "
     u"keeps, so the game refuses it."},
    {FindingText::KeyBoundTwice,
     u"The key %1 is bound again on line %2, and that later bind wins."},
}};

// The build stops unless rowsFollowEnumeration accepts the table, given the member pointer to each
// row's enumerator and the expected count; the message states the rule, one row per sentence in
// enumeration order, which englishFindingText relies on when it indexes by value.
static_assert(rowsFollowEnumeration(Rows, &Row::text, FindingTextCount),
              "one row per sentence, in the order of the enumeration");

} // namespace

// Casts the enumerator to its number and uses it as the row index; the row at index 0, NulByte,
// gives the NUL-byte pattern with its %1 still unfilled.
QStringView englishFindingText(FindingText text) {
    // std::array::at throws std::out_of_range for a value cast from outside the enumeration rather
    // than reading past the table.
    return QStringView(Rows.at(size_t(text)).english);
}

QString fillFindingText(QStringView pattern, const QStringList &values) {
    QString sentence;
    // Reserves the pattern's length plus a guess of 16 characters per value; a longer value only
    // makes the string grow.
    sentence.reserve(pattern.size() + 16 * values.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        // A % as the last character has no digit after it and is copied as it is.
        if (c == u'%' && at + 1 < pattern.size()) {
            // digitValue gives -1 for a character that is no digit, so "%s" falls through; "%12"
            // means value 1 followed by a plain 2.
            const int number = pattern[at + 1].digitValue();
            // A number outside 1 to values.size(), such as %0, or %3 with two values, is not
            // substituted: the % is copied below and the digit on the next turn.
            if (number >= 1 && number <= values.size()) {
                sentence += values.at(number - 1);
                // Skips the digit just used, so it is not copied after the value.
                ++at;
                continue;
            }
        }
        sentence += c;
    }
    // With no values the result equals the pattern, placeholders included.
    return sentence;
}

} // namespace quorbind
