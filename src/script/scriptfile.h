#pragma once

#include "script/fileidentity.h"
#include "script/scriptencoding.h"

#include <QString>

namespace quorbind::scriptfile {

// Reading and writing script files. Every error text is complete, ready for the error box:
// what failed, on which file, the system's reason, and that nothing was lost.

// The biggest file the program opens. Real scripts are a few kilobytes (the game reads at
// most 16 KB of commands at a time); the text window needs about 1 ms per 10 KB to take a
// text in, so this keeps opening the biggest file accepted well under a second.
constexpr qint64 MaxScriptBytes = qint64{4} * 1024 * 1024;

struct LoadResult {
    QString text; // line breaks as "\n"
    QString error;
    ScriptEncoding encoding;
    ScriptLikeness likeness = ScriptLikeness::Script;
    FileIdentity identity; // the file as read

    bool ok() const { return error.isEmpty(); }
};

struct SaveResult {
    QString error;
    FileIdentity identity; // the file as written

    bool ok() const { return error.isEmpty(); }
};

// Reads the whole file and works out its encoding. Refuses, with the reason: what is not a
// regular file (a pipe or a device would block or never end), a file above MaxScriptBytes
// (naming its size and the limit), a file that cannot be opened or read (with the system's
// reason), and text with a line longer than MaxLineLength (naming the line and its length).
// Whether the bytes look like a script at all is told in likeness; the caller decides.
[[nodiscard]] LoadResult load(const QString &path);

// Writes text, exactly as given, as the file's whole content, in the given encoding (a new
// file is Windows-1251). Callers must pass the text itself: QPlainTextEdit::toPlainText()
// turns the no-break space (byte 0xA0) into a blank.
//
// Text that the encoding cannot hold is refused before the file is touched. The bytes go to
// a temporary file in the same folder that replaces the file only when every byte is
// written, so a failed save leaves the old file as it was; the file keeps its permissions.
[[nodiscard]] SaveResult save(const QString &path, const QString &text,
                              ScriptEncoding encoding = {});

// The sentence that ends every failed save: nothing was lost.
QString keptAfterFailedSave();

} // namespace quorbind::scriptfile
