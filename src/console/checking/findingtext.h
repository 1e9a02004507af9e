#pragma once

#include <QtGlobal>

namespace quorbind {

// Which sentence a finding says. A finding carries one of these and the values that fill the
// sentence's %1, %2, …, so that each language words it from the same result (the wording
// library holds the sentences).
enum class FindingText {
    NulByte,               // %1 bytes never run
    ScriptTooBig,          // %1 file bytes, %2 buffer bytes
    OpenQuoteHarmless,     //
    OpenQuoteSwallows,     //
    CommandTooLong,        // %1 bytes written, %2 bytes kept
    CommandAfterComment,   // %1 what runs
    FreezeOnLine,          //
    FreezeOnLineLoop,      // %1 the aliases
    FreezeOnLineTooMany,   // %1 the aliases
    FreezeOnKey,           // %1 key
    FreezeOnKeyLoop,       // %1 key, %2 the aliases
    FreezeOnKeyTooMany,    // %1 key, %2 the aliases
    ExecLoopOnLine,        // %1 the files (and aliases)
    ExecLoopOnKey,         // %1 key, %2 the files (and aliases)
    HeldButton,            // %1 key, %2 the button
    HeldButtons,           // %1 key, %2 the buttons
    ExecMissing,           // %1 file
    MissingMinusTwin,      // %1 alias, %2 twin
    MissingPlusTwin,       // %1 alias, %2 twin
    UnusedAlias,           // %1 alias
    TooManyArguments,      // %1 most arguments
    ArgumentTooLong,       // %1 bytes, %2 most bytes
    GluedComment,          // %1 word
    SemicolonKey,          //
    UpperCaseKey,          // %1 key, %2 lower-case key
    UnknownKey,            // %1 key
    AliasNameTooLong,      // %1 name, %2 characters, %3 most characters
    AliasNameTaken,        // %1 name
    AliasBodyTooLong,      // %1 name, %2 characters, %3 most characters
    ValueCut,              // %1 variable, %2 value set, %3 value written
    NameTooLong,           // %1 bytes, %2 most bytes
    NameBadCharacter,      //
    NameNonAscii,          //
    InfoKeyBadCharacter,   //
    InfoValueBadCharacter, //
    InfoKeyTooLong,        // %1 bytes, %2 most bytes
    InfoValueTooLong,      // %1 bytes, %2 most bytes
    InfoKeyRisky,          // %1 bytes, %2 bytes every server passes
    InfoValueRisky,        // %1 bytes, %2 bytes every server passes
    SetinfoOneArgument,    // %1 arguments (1)
    SetinfoArguments,      // %1 arguments
    ChatNeverSaid,         // %1 message written
    ChatWordsDropped,      // %1 message sent, %2 message written
    ChatNonAscii,          //
    LaterVersion,          // %1 version, %2 name
    ServerSetting,         // %1 name
    ServerPrefixed,        // %1 name
    LaterEngineName,       // %1 name
    RunsBeforeDefinition,  // %1 name, %2 line of the alias
    ProseRunAsCommand,     // %1 first word
    MaybeDefinedElsewhere, // %1 name
    UnknownToClient,       // %1 name
    EssentialUnbound,      // %1 action
    SensitivityZero,       // %1 value
    MissingSemicolon,      // %1 word, %2 command
    SpecialNotRun,         //
    UserinfoTooLong,       // %1 characters, %2 most characters
    KeyBoundTwice,         // %1 key, %2 line of the later bind
};
inline constexpr int FindingTextCount = int(FindingText::KeyBoundTwice) + 1;

} // namespace quorbind
