#pragma once

#include "model/result.h"
#include "script/fileidentity.h"
#include "script/fileproblem.h"
#include "script/scriptencoding.h"

#include <QString>

#include <optional>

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
// reason), text of more than MaxScriptLines lines and text with a line longer than
// MaxLineLength (with the line and its length). The file is read by readRegularFile().
// Whether the bytes look like a script at all is told in likeness; the caller decides.
// Any thread may call it.
Result<LoadedScript, FileProblem> load(const QString &path);

// The file's bytes as they are, for what reads them as the game does (the command line's
// check, explain and simulate), refused for the same reasons and in the same words as load().
Result<QByteArray, FileProblem> loadBytes(const QString &path);

// The lines of a file's text ("\n" between them) as the file holds them: a final line break
// ends the last line and starts none, so "a\nb\n" is two lines and an empty file none.
qsizetype fileLineCount(const QString &text);

// Whether the file that save(path, text, encoding) would write opens again: nothing, or the
// reason load() would refuse it (TooBig with the bytes it would take, TooManyLines,
// LineTooLong). The one place where what Save writes meets what Open reads: Save asks before
// it writes a file the program could not open again. Text the encoding cannot hold is left to
// save(), which refuses it.
Result<void, FileProblem> checkReopenable(const QString &path, const QString &text,
                                          ScriptEncoding encoding = {});

// Writes text, exactly as given, as the file's whole content, in the given encoding (a new
// file is Windows-1251). Callers must pass the text itself: QPlainTextEdit::toPlainText()
// turns the no-break space (byte 0xA0) into a blank.
//
// Text that the encoding cannot hold is refused before the file is touched. The bytes go to
// a temporary file in the same folder that replaces the file only when every byte is
// written, so a failed save leaves the old file as it was; the file keeps its permissions.
// With `unchangedSince`, the file is looked at once more just before the temporary file takes
// its place: when its content is no longer that one (another program wrote it, made it or
// deleted it meanwhile), nothing is replaced and the reason is ChangedWhileSaving.
// A folder that does not let this user make files, or that is not there, is the reason
// rather than the file (FolderNotWritable, FolderMissing).
// Gives the file as written.
Result<FileIdentity, FileProblem> save(const QString &path, const QString &text,
                                       ScriptEncoding encoding = {},
                                       const std::optional<FileIdentity> &unchangedSince = {});

// Writes the bytes, exactly as given, as the file's whole content, the same safe way: a
// temporary file beside it replaces the file only when every byte is written, and not when
// `unchangedSince` is given and the file no longer matches it.
Result<FileIdentity, FileProblem> saveBytes(const QString &path, const QByteArray &bytes,
                                            const std::optional<FileIdentity> &unchangedSince = {});

} // namespace quorbind::scriptfile
