#pragma once

#include "script/codepage.h"

#include <QByteArray>
#include <QString>

namespace quorbind {

// The encodings a script file is read in. The game reads a script as bytes: every byte of
// 0x80 and above (Cyrillic in Windows-1251, a UTF-8 letter, a byte order mark) is just a
// byte to it, and a NUL byte ends the text, so a UTF-16 file does not run at all.
enum class ScriptCharset { Windows1251, Utf8, Utf16LE, Utf16BE };

struct ScriptEncoding {
    ScriptCharset charset = ScriptCharset::Windows1251;
    bool byteOrderMark = false;

    friend bool operator==(const ScriptEncoding &, const ScriptEncoding &) = default;

    bool isUtf16() const {
        return charset == ScriptCharset::Utf16LE || charset == ScriptCharset::Utf16BE;
    }
};

// What a file's bytes are taken to be. A byte order mark decides (UTF-8, UTF-16 LE or BE),
// then a pattern of NUL bytes in every other position (UTF-16 without a mark), then valid
// UTF-8 holding at least one byte above ASCII; everything else is Windows-1251, which can
// hold any byte. An encoding is only chosen when its text gives back the same bytes, so a
// file opened and saved unchanged keeps every byte but its line breaks.
ScriptEncoding detectScriptEncoding(const QByteArray &bytes);

// Bytes to text in the given encoding, the byte order mark left out, every line break
// ("\r\n", a lone "\r", a lone "\n") made one "\n".
QString decodeScript(const QByteArray &bytes, ScriptEncoding encoding);

// The window's text to the bytes the file holds, and so the bytes the game sees: line breaks
// as CR LF, the byte order mark written when the encoding has one. Windows-1251 refuses the
// whole text at the first character it cannot hold; the Unicode encodings hold everything
// but a lone surrogate, which is refused the same way.
Result<QByteArray, UnencodableCharacter> encodeScript(const QString &text, ScriptEncoding encoding);

// Why a file's bytes do not look like a script the console would run.
enum class ScriptLikeness { Script, BinaryNulBytes, ControlCharacters };

// Looks at the first few kilobytes: NUL bytes there (outside UTF-16) or more control
// characters than anything else mean the file is not a console script.
ScriptLikeness judgeScriptLikeness(const QByteArray &bytes, ScriptEncoding encoding);

// A line too long for the window to edit smoothly; line counts from 1.
struct LongLine {
    qsizetype line = 0;
    qsizetype length = 0; // characters
};

// The longest line the program opens. The game cuts one command at 1,023 bytes and reads
// at most 16 KB of commands at a time, so a longer line is no script for it; beyond this
// the window slows down on every key press.
constexpr qsizetype MaxLineLength = 64 * 1024;

struct TextLines {
    qsizetype count = 0;   // lines, the empty one after a final line break included
    LongLine firstTooLong; // the first line longer than MaxLineLength; line 0 when none
};

// Counts the lines of text ("\n" between them) and finds the first one too long, in one pass.
TextLines measureLines(const QString &text);

} // namespace quorbind
