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
    CannotOpen, // %2: the system's reason
    NotRegular, // %2: what it is (one of the "A..." below)
    AFolder,
    ADevice,
    ABrokenLink,
    TooBig,              // %2: the file's size, %3: the limit, in bytes
    TooManyLines,        // %2: its lines, %3: the limit
    LineTooLong,         // %2: the line, %3: its length, %4: the limit
    CannotSave,          // %2: the system's reason
    ItIsAFolder,         // the reason a folder cannot be saved over
    KeptAfterFailedSave, // the sentence after every failed save
    ChangedBeforeSave,
    ChangedReload,
    ChangedReloadUnsaved,
    Deleted,
    NotAScript, // %2: why (one of the two below)
    NulBytes,
    ControlCharacters,
    Utf16, // %2: the encoding's name
    Reload,
    OpenAnyway,
    SaveAsWindows1251,
    Unencodable, // %1: the line, %2: the character
};

QString fileSentence(FileSentence sentence);

// The whole sentence for the error box about a file that could not be opened or saved: what
// failed, on which file, why, and that nothing was lost.
QString fileProblemText(const FileProblem &problem);

// "Cannot save the script: line 3 holds the character U+4E2D '中', which the Windows-1251 code
// page does not have."
QString unencodableText(const UnencodableCharacter &character);

// "U+4E2D '中'"; the quoted character is left out when it cannot be shown.
QString shownCharacter(char32_t codePoint);

// The sentence that ends every failed save: nothing was lost.
QString keptAfterFailedSave();

// "Windows-1251", "UTF-8", "UTF-8 with BOM", "UTF-16 LE", ...
QString encodingName(ScriptEncoding encoding);

} // namespace quorbind
