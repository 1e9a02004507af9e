/*
 * Maps each FileSentence to its English wording, with %1, %2 and so on as placeholders that
 * callers fill with the path and the values the header names. Some rows are whole sentences;
 * others are fragments (what a file is, why it is not a script) meant to fill another sentence's
 * %2, or button labels. The lookup walks one constant table, so a new sentence needs both an enum
 * value and a row here.
 */
#include "script/filemessages.h"

#include <array>
#include <utility>

namespace quorbind {

namespace {

using Row = std::pair<FileSentence, const char16_t *>;

// Order does not matter, as the lookup matches on each row's key, not its position; should two
// rows share a key, the earlier one wins.
constexpr std::array Sentences = {
    Row{FileSentence::CannotOpen, u"Cannot open %1: %2. The script in the window was not changed."},
    Row{FileSentence::NotRegular,
        u"Cannot open %1: it is %2, not a regular file. The script in the window was not "
        u"changed."},
    Row{FileSentence::AFolder, u"a folder"},
    Row{FileSentence::ADevice, u"a pipe, a device or a socket"},
    Row{FileSentence::ABrokenLink, u"a link that leads to no file, or to itself in a loop"},
    Row{FileSentence::TooBig,
        u"Cannot open %1: the file is %2 bytes, and the program opens scripts of up to %3 bytes. "
        u"The script in the window was not changed."},
    Row{FileSentence::TooManyLines,
        u"Cannot open %1: it has %2 lines, and the program opens scripts of up to %3 lines. The "
        u"script in the window was not changed."},
    Row{FileSentence::LineTooLong,
        u"Cannot open %1: line %2 is %3 characters long, and the program opens lines of up to %4 "
        u"characters (the game cuts a command at 1,023 bytes). The script in the window was not "
        u"changed."},
    Row{FileSentence::CannotSave, u"Cannot save the script to %1: %2."},
    Row{FileSentence::ItIsAFolder, u"it is a folder"},
    Row{FileSentence::KeptAfterFailedSave,
        u"The file on disk was not changed; the script is still in the window."},
    Row{FileSentence::ChangedBeforeSave,
        u"%1 was changed by another program after it was opened or saved here. Overwrite it "
        u"with the script in the window, save the script elsewhere, or cancel? Cancel writes "
        u"nothing."},
    Row{FileSentence::ChangedReload,
        u"%1 was changed by another program. Reload it? The script in the window is replaced by "
        u"the file's text."},
    Row{FileSentence::ChangedReloadUnsaved,
        u"%1 was changed by another program, and the script in the window has unsaved changes. "
        u"Reload the file and lose those changes?"},
    Row{FileSentence::Deleted,
        u"%1 was deleted or moved by another program. The script is still in the window; Save "
        u"writes the file again."},
    Row{FileSentence::NotAScript, u"%1 does not look like a console script: %2. Open it anyway?"},
    Row{FileSentence::NulBytes, u"it holds NUL bytes in its first kilobytes"},
    Row{FileSentence::ControlCharacters, u"it is mostly control characters"},
    Row{FileSentence::Utf16,
        u"%1 is in %2. The game cannot run a UTF-16 file: its NUL bytes end the script after "
        u"the first character. Save it as Windows-1251 now?"},
    Row{FileSentence::Reload, u"Reload"},
    Row{FileSentence::OpenAnyway, u"Open anyway"},
    Row{FileSentence::SaveAsWindows1251, u"Save as Windows-1251"},
};

} // namespace

QString fileSentence(FileSentence sentence) {
    // A linear scan over a couple of dozen rows, and each call builds a fresh QString from the
    // UTF-16 literal.
    for (const Row &row : Sentences) {
        if (row.first == sentence)
            return QString::fromUtf16(row.second);
    }
    // A sentence without a row comes back as an empty string, not as an error.
    return {};
}

} // namespace quorbind
