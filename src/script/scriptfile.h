#pragma once

#include "model/result.h"
#include "script/fileidentity.h"
#include "script/fileproblem.h"
#include "script/scriptencoding.h"

#include <QString>

namespace quorbind::scriptfile {

// Reading and writing script files. A refusal is a FileProblem: what failed, on which file,
// with the system's reason or the sizes and limits that explain it.

// The biggest file the program opens, and the most lines. Real scripts are a few kilobytes
// (the game's command buffer holds 16 KB); these limits are far beyond any script and keep
// the window quick: the text area takes a text in at about 2 microseconds a line plus 150 ms
// a megabyte (the lines on screen are laid out whole), so the biggest file accepted, however
// its lines fall, opens in well under a second.
constexpr qint64 MaxScriptBytes = qint64{2} * 1024 * 1024;
constexpr qsizetype MaxScriptLines = 128 * 1024;

// A script file as read.
struct LoadedScript {
    QString text; // line breaks as "\n"
    ScriptEncoding encoding;
    ScriptLikeness likeness = ScriptLikeness::Script;
    FileIdentity identity; // the file as read
};

// Reads the whole file and works out its encoding. Refuses, with the reason: what is not a
// regular file (a pipe or a device would block or never end), a file above MaxScriptBytes
// (with its size and the limit), a file that cannot be opened or read (with the system's
// reason), text of more than MaxScriptLines lines, and text with a line longer than
// MaxLineLength (with the line and its length).
// Whether the bytes look like a script at all is told in likeness; the caller decides.
Result<LoadedScript, FileProblem> load(const QString &path);

// Writes text, exactly as given, as the file's whole content, in the given encoding (a new
// file is Windows-1251). Callers must pass the text itself: QPlainTextEdit::toPlainText()
// turns the no-break space (byte 0xA0) into a blank.
//
// Text that the encoding cannot hold is refused before the file is touched. The bytes go to
// a temporary file in the same folder that replaces the file only when every byte is
// written, so a failed save leaves the old file as it was; the file keeps its permissions.
// Gives the file as written.
Result<FileIdentity, FileProblem> save(const QString &path, const QString &text,
                                       ScriptEncoding encoding = {});

} // namespace quorbind::scriptfile
