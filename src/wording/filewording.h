#pragma once

#include "script/codepage.h"
#include "script/fileproblem.h"
#include "script/scriptencoding.h"

#include <QString>

namespace quorbind {

// Every sentence that the file commands say: errors, questions and their buttons. They live in
// one table, in English, and are said through the installed translation (none on the command
// line, which speaks English). %1 is the file's path, as the system writes paths, except
// where said.
enum class FileSentence {
    CannotOpen, // %2: why (the system's reason, or one of the reasons below)
    NotRegular, // the reason: %1: what it is (one of the "A..." below)
    AFolder,
    ADevice,
    ABrokenLink,
    TooBig,              // the reason: %1: the file's size, %2: the limit, in bytes
    TooManyLines,        // the reason: %1: its lines, %2: the limit
    LineTooLong,         // the reason: %1: the line, %2: its length, %3: the limit
    CannotSave,          // %2: why (the system's reason, or one of the reasons below)
    ItIsAFolder,         // the reason a folder cannot be saved over
    KeptAfterFailedSave, // the sentence after a failed save where a file stood
    NothingWritten,      // ... where no file stood
    ChangedBeforeSave,
    ChangedReload,
    ChangedReloadUnsaved,
    Deleted,
    ReplacedByFolder,
    FolderDeleted, // %2: the folder
    NotAScript,    // %2: why (one of the two below)
    NulBytes,
    ControlCharacters,
    Utf16, // %2: the encoding's name
    Reload,
    OpenAnyway,
    SaveAsWindows1251,
    Unencodable,        // %1: the line, %2: the character
    UnencodableReason,  // the reason: %1: the line, %2: the character
    FolderNotWritable,  // the reason: %1: the folder, %2: the system's reason
    FolderMissing,      // the reason: %1: the folder
    ChangedWhileSaving, // the reason
    WouldNotOpenAgain,  // %2: why (TooBig, TooManyLines or LineTooLong)
    SaveAnyway,
};

QString fileSentence(FileSentence sentence);

// The whole sentence for the error box about a file that could not be opened or saved: what
// failed, on which file, why, and that nothing was lost.
QString fileProblemText(const FileProblem &problem);

// Why, alone, as the command line says it after the file's name ("quorbind: check: FILE:
// why"): the words fileProblemText() gives after the file's name.
QString fileProblemReason(const FileProblem &problem);

// The question Save asks before it writes a file that Open would refuse (`problem` from
// scriptfile::checkReopenable()): "Once saved, FILE would not open here again: why. Save it
// anyway?"
QString wouldNotOpenAgainText(const FileProblem &problem);

// "Cannot save the script: line 3 holds the character U+4E2D '中', which the Windows-1251 code
// page does not have."
QString unencodableText(const UnencodableCharacter &character);

// "U+4E2D '中'"; the quoted character is left out when it cannot be shown.
QString shownCharacter(char32_t codePoint);

// The sentence that ends a failed save where a file stood: nothing was lost.
QString keptAfterFailedSave();

// "Windows-1251", "UTF-8", "UTF-8 with BOM", "UTF-16 LE", ...
QString encodingName(ScriptEncoding encoding);

} // namespace quorbind
