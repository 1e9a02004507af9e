#pragma once

#include <QtGlobal>

namespace quorbind {

// Which sentence a finding says. A finding carries one of these and the values that fill the
// sentence's %1, %2, …, so that each language words it from the same result (the wording
// library holds the sentences).
enum class FindingText {
    NulByte,                    // %1 bytes never run
    ScriptTooBig,               // %1 file bytes, %2 buffer bytes
    ScriptTooBigSplitsLines,    // %1 file bytes, %2 buffer bytes, %3 lines, %4 first line
    OpenQuoteHarmless,          //
    OpenQuoteMeantToGoOn,       // %1 line where the quote closes
    CommandTooLong,             // %1 bytes written, %2 bytes kept
    CommandAfterComment,        // %1 what runs
    FreezeOnLine,               //
    FreezeOnLineLoop,           // %1 the aliases
    FreezeOnLineTooMany,        // %1 the aliases
    FreezeOnKey,                // %1 key
    FreezeOnKeyLoop,            // %1 key, %2 the aliases
    FreezeOnKeyTooMany,         // %1 key, %2 the aliases
    ExecLoopOnLine,             // %1 the files (and aliases)
    ExecLoopOnKey,              // %1 key, %2 the files (and aliases)
    HeldButton,                 // %1 key, %2 the button
    HeldButtons,                // %1 key, %2 the buttons
    ExecMissing,                // %1 file
    MissingMinusTwin,           // %1 alias, %2 twin
    TwinMissingUnused,          // %1 alias, %2 twin
    TooManyArguments,           // %1 most arguments
    ArgumentTooLong,            // %1 bytes, %2 most bytes
    GluedComment,               // %1 word
    SemicolonKey,               //
    UpperCaseKey,               // %1 key, %2 lower-case key
    UnknownKey,                 // %1 key
    AliasNameTooLong,           // %1 name, %2 bytes, %3 most bytes
    AliasNameTaken,             // %1 name
    AliasBodyTooLong,           // %1 name, %2 characters, %3 most characters
    ValueCut,                   // %1 variable, %2 value set, %3 value written
    NameTooLong,                // %1 bytes, %2 most bytes
    NameBadCharacter,           //
    NameNonAscii,               //
    InfoKeyBadCharacter,        //
    InfoValueBadCharacter,      //
    InfoDots,                   //
    InfoStarKey,                // %1 key
    InfoKeyTooLong,             // %1 bytes, %2 most bytes
    InfoValueTooLong,           // %1 bytes, %2 most bytes
    InfoKeyRisky,               // %1 bytes, %2 bytes every server passes
    InfoValueRisky,             // %1 bytes, %2 bytes every server passes
    SetinfoOneArgument,         // %1 arguments (1)
    SetinfoArguments,           // %1 arguments
    ChatNeverSaid,              // %1 message written
    ChatWordsDropped,           // %1 message sent, %2 message written
    ChatCutBySemicolon,         // %1 the chat command
    ChatNonAscii,               //
    ChatShowsComment,           // %1 text the players see
    ChatLosesLastCharacter,     // %1 text the players see
    EchoDropped,                // %1 text printed, %2 text written
    LaterVersion,               // %1 first version, %2 name, %3 the file's version
    EarlierVersion,             // %1 last version, %2 name, %3 the file's version
    ConditionZeroOnly,          // %1 name, %2 the file's version
    ServerSetting,              // %1 name
    ServerPrefixed,             // %1 name
    ServerSettingsOfLocalGame,  // %1 how many, %2 the command that shows it, %3 its line
    ServerSettingsOfServer,     // %1 how many
    ServerSettingsOfGameConfig, // %1 how many
    LaterEngineName,            // %1 name
    RunsBeforeDefinition,       // %1 name, %2 line of the alias
    ProseRunAsCommand,          // %1 first word
    MaybeDefinedElsewhere,      // %1 name
    UnknownToClient,            // %1 name
    UnknownOnPress,             // %1 name, %2 key, %3 which press
    UnknownBoundInGame,         // %1 how many, %2 the names
    CutLineRunsAlone,           // %1 name
    OtherGameName,              // %1 name, %2 the games
    ServerPlugin,               // %1 the plug-ins, %2 the names
    GameByName,                 // %1 game and version, %2 name, %3 its line
    GameByConfig,               // %1 game and version
    GameByNames,                // %1 game, %2 the names
    EssentialUnbound,           // %1 action
    SensitivityZero,            // %1 value
    MissingSemicolon,           // %1 word, %2 command
    SpecialNotRun,              // %1 the file's version
    UserinfoTooLong,            // %1 characters, %2 most characters
    KeyBoundTwice,              // %1 key, %2 line of the later bind
    HeldAfterScript,            // %1 the button
    HeldAfterScriptMany,        // %1 the buttons
    AliasArguments,             // %1 alias, %2 the arguments
    BindArguments,              // %1 words after the key
    UnbindallCancels,           // %1 how many, %2 the keys
    MenuBuyNeedsOldMenus,       // %1 the file's version
};
inline constexpr int FindingTextCount = int(FindingText::MenuBuyNeedsOldMenus) + 1;

} // namespace quorbind
