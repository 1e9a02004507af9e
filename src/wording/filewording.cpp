/*
 * Keeps the English sources of every file message in one table, looked up by FileSentence and
 * translated under "FileWording" at each call. A FileProblem becomes a reason in
 * fileProblemReason. fileProblemText then wraps that reason in the open or the save sentence, as
 * isSaveProblem decides, and a save message also tells whether the file on disk was kept. Values
 * go into sentences through filled(), one arg() call per sentence, with numbers in the C locale.
 */
#include "wording/filewording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

// A sentence as the source says it, in English: shown through the installed translation.
struct Row {
    // The key that fileSentence searches the table for.
    FileSentence sentence;
    // Marked with QT_TRANSLATE_NOOP in the same "FileWording" context that fileSentence passes to
    // translate, so that the extracted source and the lookup match.
    const char *source;
};

// Searched row by row, so row order does not matter; a sentence with no row gives an empty string,
// and with two rows the first one wins.
constexpr Row Sentences[] = {
    Row{FileSentence::CannotOpen,
        QT_TRANSLATE_NOOP("FileWording",
                          "Cannot open %1: %2. The script in the window was not changed.")},
    Row{FileSentence::NotRegular, QT_TRANSLATE_NOOP("FileWording", "it is %1, not a regular file")},
    Row{FileSentence::AFolder, QT_TRANSLATE_NOOP("FileWording", "a folder")},
    Row{FileSentence::ADevice, QT_TRANSLATE_NOOP("FileWording", "a pipe, a device or a socket")},
    Row{FileSentence::ABrokenLink,
        QT_TRANSLATE_NOOP("FileWording", "a link that leads to no file, or to itself in a loop")},
    Row{FileSentence::TooBig,
        QT_TRANSLATE_NOOP("FileWording",
                          "the file is %1 bytes, and the program opens scripts of up to %2 bytes")},
    Row{FileSentence::TooManyLines,
        QT_TRANSLATE_NOOP("FileWording",
                          "it has %1 lines, and the program opens scripts of up to %2 lines")},
    Row{FileSentence::LineTooLong,
        QT_TRANSLATE_NOOP("FileWording",
                          "line %1 is %2 characters long, and the program opens lines of up to %3 "
                          "characters (the game cuts a command at 1,023 bytes)")},
    Row{FileSentence::CannotSave,
        QT_TRANSLATE_NOOP("FileWording", "Cannot save the script to %1: %2.")},
    Row{FileSentence::ItIsAFolder, QT_TRANSLATE_NOOP("FileWording", "it is a folder")},
    Row{FileSentence::KeptAfterFailedSave,
        QT_TRANSLATE_NOOP("FileWording",
                          "The file on disk was not changed; the script is still in the window.")},
    Row{FileSentence::NothingWritten,
        QT_TRANSLATE_NOOP("FileWording",
                          "Nothing was written; the script is still in the window.")},
    Row{FileSentence::ChangedBeforeSave,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "%1 was changed by another program after it was opened or saved here. Overwrite it "
            "with the script in the window, save the script elsewhere, or cancel? Cancel writes "
            "nothing.")},
    Row{FileSentence::ChangedReload,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "%1 was changed by another program. Reload it? The script in the window is replaced by "
            "the file's text.")},
    Row{FileSentence::ChangedReloadUnsaved,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "%1 was changed by another program, and the script in the window has unsaved changes. "
            "Reload the file and lose those changes?")},
    Row{FileSentence::Deleted,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "%1 was deleted or moved by another program. The script is still in the window; Save "
            "writes the file again.")},
    Row{FileSentence::ReplacedByFolder,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "Another program put a folder in the place of %1. The script is still in the window; "
            "Save As writes it to another file.")},
    Row{FileSentence::FolderDeleted,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "The folder %2 that held %1 was deleted or moved by another program. The script is "
            "still in the window; Save As writes it to another folder.")},
    Row{FileSentence::NotAScript,
        QT_TRANSLATE_NOOP("FileWording",
                          "%1 does not look like a console script: %2. Open it anyway?")},
    Row{FileSentence::NulBytes,
        QT_TRANSLATE_NOOP("FileWording", "it holds NUL bytes in its first kilobytes")},
    Row{FileSentence::ControlCharacters,
        QT_TRANSLATE_NOOP("FileWording", "it is mostly control characters")},
    Row{FileSentence::Utf16,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "%1 is in %2. The game cannot run a UTF-16 file: its NUL bytes end the script after "
            "the first character. Save it as Windows-1251 now?")},
    Row{FileSentence::Reload, QT_TRANSLATE_NOOP("FileWording", "Reload")},
    Row{FileSentence::OpenAnyway, QT_TRANSLATE_NOOP("FileWording", "Open anyway")},
    Row{FileSentence::SaveAsWindows1251, QT_TRANSLATE_NOOP("FileWording", "Save as Windows-1251")},
    Row{FileSentence::Unencodable,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "Cannot save the script: line %1 holds the character %2, which the Windows-1251 code "
            "page does not have.")},
    Row{FileSentence::UnencodableReason,
        QT_TRANSLATE_NOOP(
            "FileWording",
            "line %1 holds the character %2, which the Windows-1251 code page does not have")},
    Row{FileSentence::FolderNotWritable,
        QT_TRANSLATE_NOOP("FileWording",
                          "the folder %1 does not let this user make files in it (%2)")},
    Row{FileSentence::FolderMissing,
        QT_TRANSLATE_NOOP("FileWording", "the folder %1 does not exist")},
    Row{FileSentence::ChangedWhileSaving,
        QT_TRANSLATE_NOOP("FileWording",
                          "another program changed the file while it was being saved")},
    Row{FileSentence::WouldNotOpenAgain,
        QT_TRANSLATE_NOOP("FileWording",
                          "Once saved, %1 would not open here again: %2. Save it anyway?")},
    Row{FileSentence::SaveAnyway, QT_TRANSLATE_NOOP("FileWording", "Save anyway")},
};

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString number(qint64 value) {
    // The C locale, so the digits do not change with the user's locale settings.
    return QLocale::c().toString(value);
}

// The system's reason as a sentence quotes it: without a final stop.
QString reasonWithoutStop(const QString &systemReason) {
    // An empty system reason becomes the translated "Unknown error", so the sentence never shows
    // an empty place after its colon.
    QString reason = systemReason.isEmpty()
                         ? QCoreApplication::translate("FileWording", "Unknown error")
                         : systemReason;
    // Every trailing stop goes, "..." included: "Permission denied." becomes "Permission denied",
    // and the sentence ends with its own stop, as in "Cannot open %1: %2."
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

// Whether a character can be shown between quotes in a message: line and paragraph
// separators would break the message, controls and lone surrogates show nothing.
bool isShowable(char32_t c) {
    const QChar::Category category = QChar::category(c);
    // isPrint rejects control and unassigned characters; U+2028 and U+2029 are ruled out by their
    // category.
    return QChar::isPrint(c) && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

// The sentence with %1 and the rest filled in one arg() call: a "%" in a value (a path) is
// never taken for a place.
QString filled(FileSentence sentence, const QString &first, const QString &second = {},
               const QString &third = {}) {
    const QString text = fileSentence(sentence);
    // The last non-empty value sets how many values are passed: with a third, all three go in;
    // otherwise with a second, two; otherwise one.
    if (!third.isEmpty())
        return text.arg(first, second, third);
    if (!second.isEmpty())
        return text.arg(first, second);
    return text.arg(first);
}

QString folderOf(const QString &path) {
    // The absolute folder of the path, with native separators: on Windows, "C:/cfg/a.cfg" gives
    // "C:\cfg".
    return native(QFileInfo(path).absolutePath());
}

// These kinds are worded as a failed save; any other kind is worded by fileProblemText as a failed
// open.
bool isSaveProblem(FileProblem::Kind kind) {
    using Kind = FileProblem::Kind;
    switch (kind) {
    case Kind::CannotSave:
    case Kind::SaveOverFolder:
    case Kind::Unencodable:
    case Kind::FolderNotWritable:
    case Kind::FolderMissing:
    case Kind::ChangedWhileSaving:
        return true;
    default:
        return false;
    }
}

} // namespace

QString fileSentence(FileSentence sentence) {
    // A linear search through the table, translated only once found.
    for (const Row &row : Sentences) {
        if (row.sentence == sentence)
            return QCoreApplication::translate("FileWording", row.source);
    }
    return {};
}

QString fileProblemReason(const FileProblem &problem) {
    using Kind = FileProblem::Kind;
    switch (problem.kind) {
    case Kind::CannotOpen:
    case Kind::CannotSave:
        // Only the system's reason is used here; the path and the opening words come from
        // fileProblemText.
        return reasonWithoutStop(problem.systemReason);
    case Kind::IsFolder:
        // The phrase for what the path is fills %1 of NotRegular: "it is a folder, not a regular
        // file".
        return filled(FileSentence::NotRegular, fileSentence(FileSentence::AFolder));
    case Kind::IsDevice:
        return filled(FileSentence::NotRegular, fileSentence(FileSentence::ADevice));
    case Kind::IsBrokenLink:
        return filled(FileSentence::NotRegular, fileSentence(FileSentence::ABrokenLink));
    case Kind::TooBig:
        // When atLeast is set, the size was not counted to the end, so a "+" follows the number.
        return filled(FileSentence::TooBig,
                      number(problem.amount) + (problem.atLeast ? u"+"_s : QString()),
                      number(problem.limit));
    case Kind::TooManyLines:
        return filled(FileSentence::TooManyLines, number(problem.amount), number(problem.limit));
    case Kind::LineTooLong:
        return filled(FileSentence::LineTooLong, number(problem.line), number(problem.amount),
                      number(problem.limit));
    case Kind::SaveOverFolder:
        return fileSentence(FileSentence::ItIsAFolder);
    case Kind::Unencodable:
        // The character is shown by shownCharacter, as its U+ code and, when showable, the
        // character between quotes.
        return filled(FileSentence::UnencodableReason, QString::number(problem.character.line),
                      shownCharacter(problem.character.codePoint));
    case Kind::FolderNotWritable:
        // The folder comes from the problem's path, and the system's reason is given in brackets
        // with its stop removed.
        return filled(FileSentence::FolderNotWritable, folderOf(problem.path),
                      reasonWithoutStop(problem.systemReason));
    case Kind::FolderMissing:
        return filled(FileSentence::FolderMissing, folderOf(problem.path));
    case Kind::ChangedWhileSaving:
        return fileSentence(FileSentence::ChangedWhileSaving);
    }
    return {};
}

QString fileProblemText(const FileProblem &problem) {
    const QString reason = fileProblemReason(problem);
    // An open failure says only that the window's script was not changed; a save failure adds
    // whether the file on disk was kept, as fileKept says.
    if (!isSaveProblem(problem.kind))
        return filled(FileSentence::CannotOpen, native(problem.path), reason);
    return filled(FileSentence::CannotSave, native(problem.path), reason) + u' ' +
           fileSentence(problem.fileKept ? FileSentence::KeptAfterFailedSave
                                         : FileSentence::NothingWritten);
}

QString wouldNotOpenAgainText(const FileProblem &problem) {
    // The same reason that fileProblemReason gives for a failure, here asked as a question before
    // the save.
    return filled(FileSentence::WouldNotOpenAgain, native(problem.path),
                  fileProblemReason(problem));
}

QString unencodableText(const UnencodableCharacter &character) {
    // Fills both places of the full Unencodable sentence, line first, character second.
    return fileSentence(FileSentence::Unencodable)
        .arg(QString::number(character.line), shownCharacter(character.codePoint));
}

QString shownCharacter(char32_t codePoint) {
    // The code is written as at least four hex digits, upper case: 0x41 gives "U+0041 'A'", and
    // 0x7, which is not printable, gives only "U+0007".
    QString shown = u"U+%1"_s.arg(static_cast<uint>(codePoint), 4, 16, QChar(u'0')).toUpper();
    if (isShowable(codePoint))
        shown += u" '"_s + QString::fromUcs4(&codePoint, 1) + u'\'';
    return shown;
}

QString keptAfterFailedSave() {
    return fileSentence(FileSentence::KeptAfterFailedSave);
}

QString encodingName(ScriptEncoding encoding) {
    // The byte order mark changes only the UTF names; Windows-1251 is named the same with or
    // without it, and only the names with a BOM go through translation.
    const bool mark = encoding.byteOrderMark;
    switch (encoding.charset) {
    case ScriptCharset::Windows1251:
        return u"Windows-1251"_s;
    case ScriptCharset::Utf8:
        return mark ? QCoreApplication::translate("FileWording", "UTF-8 with BOM") : u"UTF-8"_s;
    case ScriptCharset::Utf16LE:
        return mark ? QCoreApplication::translate("FileWording", "UTF-16 LE with BOM")
                    : u"UTF-16 LE"_s;
    case ScriptCharset::Utf16BE:
        return mark ? QCoreApplication::translate("FileWording", "UTF-16 BE with BOM")
                    : u"UTF-16 BE"_s;
    }
    return {};
}

} // namespace quorbind
