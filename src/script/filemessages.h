#pragma once

#include <QString>

namespace quorbind {

// Every sentence that the file commands say: errors, questions and their buttons. They live in
// one table, in English and Russian. %1 is always the file's path.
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
};

QString fileSentence(FileSentence sentence, bool russian = false);

} // namespace quorbind
