#pragma once

#include "model/result.h"

#include <QByteArray>
#include <QString>

namespace quorbind {

// Script files are 8-bit text in Windows-1251 with CR LF line breaks. The conversion uses the
// program's own table, not the platform's codecs, so it behaves the same on every Qt build
// (the usual Windows builds have no ICU). The one byte that Windows-1251 leaves unassigned,
// 0x98, stands for U+0098, so that every byte value survives a load and a save unchanged.

// Bytes to text. Every line break (CR LF, a lone CR or a lone LF) becomes one "\n"; every
// other byte, NUL and control bytes included, becomes exactly one character.
QString decodeScript(const QByteArray &bytes);

// A character that a script file cannot hold, and where it stands.
struct UnencodableCharacter {
    char32_t codePoint = 0;
    qsizetype line = 0; // counted from 1

    friend bool operator==(const UnencodableCharacter &, const UnencodableCharacter &) = default;
};

// Text to bytes: every line break written as CR LF, nothing added or removed at the end.
// "\n", a lone "\r" and "\r\n" each count as one line break, so text from any source is
// written with the file's own line breaks. The whole text is refused, naming the first
// offending character, when any character has no byte in Windows-1251.
Result<QByteArray, UnencodableCharacter> encodeScript(const QString &text);

} // namespace quorbind
