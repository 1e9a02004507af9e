#pragma once

#include <QString>

namespace quorbind::scriptfile {

// Reading and writing script files. Every error text is complete, ready for the error box.

struct LoadResult {
    QString text; // line breaks as "\n"
    QString error;

    bool ok() const { return error.isEmpty(); }
};

struct SaveResult {
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads the whole file. Fails with "Cannot open file <path>." when the file cannot be opened
// for reading, with "Text exceeds memo capacity." beyond 64 MiB (no script comes near; a
// bigger file is the wrong file and would only exhaust memory), and with "Stream read error."
// when reading stops short.
[[nodiscard]] LoadResult load(const QString &path);

// Writes text, exactly as given, as the file's whole content. Callers must pass the text
// itself: QPlainTextEdit::toPlainText() turns the no-break space (byte 0xA0) into a blank.
//
// Text that Windows-1251 cannot hold is refused before the file is touched. The bytes go to a
// temporary file in the same folder that replaces the file only when every byte is written,
// so a failed save leaves the old file as it was; the file keeps its permissions.
// Errors: "Cannot create file <path>." when the file cannot be created or replaced, "Stream
// write error." when writing fails.
[[nodiscard]] SaveResult save(const QString &path, const QString &text);

} // namespace quorbind::scriptfile
