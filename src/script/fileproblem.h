#pragma once

#include "script/codepage.h"

#include <QString>

namespace quorbind {

// Why a script file could not be read or written: the kind of problem and the values a
// sentence about it needs. The core says no sentence; the wording library words it in the
// player's language.
struct FileProblem {
    enum class Kind : quint8 {
        CannotOpen,     // the system refused to open or read it: systemReason
        IsFolder,       // what was to be opened is a folder
        IsDevice,       // ... a pipe, a device or a socket
        IsBrokenLink,   // ... a link that leads to no file, or to itself in a loop
        TooBig,         // amount: the file's bytes (atLeast: it grew while read), limit
        TooManyLines,   // amount: its lines, limit
        LineTooLong,    // line; amount: its characters, limit
        CannotSave,     // the system refused to write it: systemReason
        SaveOverFolder, // the path to save to names a folder
        Unencodable,    // character: the first one the file's encoding cannot hold
        // The folder to save in does not let this user make a file there: systemReason.
        FolderNotWritable,
        FolderMissing, // the folder to save in is not there (deleted, moved, never made)
        // Another program changed the file, or made one, while it was being saved; the
        // bytes of the save were not put in its place.
        ChangedWhileSaving,
    };

    Kind kind = Kind::CannotOpen;
    QString path;         // as the caller gave it
    QString systemReason; // the system's own words, as it gives them; may be empty
    qint64 amount = 0;
    bool atLeast = false; // `amount` is a lower bound
    qint64 limit = 0;
    qsizetype line = 0; // from 1
    UnencodableCharacter character;
    // A failed save: whether a file stood at `path`, and so was left as it was.
    bool fileKept = true;

    friend bool operator==(const FileProblem &, const FileProblem &) = default;
};

} // namespace quorbind
