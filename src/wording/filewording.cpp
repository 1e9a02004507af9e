#include "wording/filewording.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

// A sentence in English and in Russian.
struct Row {
    FileSentence sentence;
    const char16_t *english;
    const char16_t *russian;
};

constexpr Row Sentences[] = {
    Row{FileSentence::CannotOpen, u"Cannot open %1: %2. The script in the window was not changed.",
        u"Не удалось открыть %1: %2. Скрипт в окне не изменён."},
    Row{FileSentence::NotRegular, u"it is %1, not a regular file", u"это %1, а не обычный файл"},
    Row{FileSentence::AFolder, u"a folder", u"папка"},
    Row{FileSentence::ADevice, u"a pipe, a device or a socket", u"канал, устройство или сокет"},
    Row{FileSentence::ABrokenLink, u"a link that leads to no file, or to itself in a loop",
        u"ссылка, которая не ведёт ни к какому файлу или ведёт по кругу к себе"},
    Row{FileSentence::TooBig,
        u"the file is %1 bytes, and the program opens scripts of up to %2 bytes",
        u"в файле %1 байт, а программа открывает скрипты не больше %2 байт"},
    Row{FileSentence::TooManyLines,
        u"it has %1 lines, and the program opens scripts of up to %2 lines",
        u"в нём %1 строк, а программа открывает скрипты не больше %2 строк"},
    Row{FileSentence::LineTooLong,
        u"line %1 is %2 characters long, and the program opens lines of up to %3 characters (the "
        u"game cuts a command at 1,023 bytes)",
        u"строка %1 длиной %2 символов, а программа открывает строки не длиннее %3 символов "
        u"(игра обрезает команду на 1023 байтах)"},
    Row{FileSentence::CannotSave, u"Cannot save the script to %1: %2.",
        u"Не удалось сохранить скрипт в %1: %2."},
    Row{FileSentence::ItIsAFolder, u"it is a folder", u"это папка"},
    Row{FileSentence::KeptAfterFailedSave,
        u"The file on disk was not changed; the script is still in the window.",
        u"Файл на диске не изменён; скрипт остался в окне."},
    Row{FileSentence::NothingWritten, u"Nothing was written; the script is still in the window.",
        u"Ничего не записано; скрипт остался в окне."},
    Row{FileSentence::ChangedBeforeSave,
        u"%1 was changed by another program after it was opened or saved here. Overwrite it "
        u"with the script in the window, save the script elsewhere, or cancel? Cancel writes "
        u"nothing.",
        u"%1 изменила другая программа после того, как он был открыт или сохранён здесь. "
        u"Перезаписать его скриптом из окна, сохранить скрипт в другое место или отменить? Отмена "
        u"ничего не записывает."},
    Row{FileSentence::ChangedReload,
        u"%1 was changed by another program. Reload it? The script in the window is replaced by "
        u"the file's text.",
        u"%1 изменила другая программа. Загрузить его заново? Скрипт в окне заменится текстом "
        u"файла."},
    Row{FileSentence::ChangedReloadUnsaved,
        u"%1 was changed by another program, and the script in the window has unsaved changes. "
        u"Reload the file and lose those changes?",
        u"%1 изменила другая программа, а в скрипте в окне есть несохранённые изменения. Загрузить "
        u"файл заново и потерять эти изменения?"},
    Row{FileSentence::Deleted,
        u"%1 was deleted or moved by another program. The script is still in the window; Save "
        u"writes the file again.",
        u"%1 удалила или переместила другая программа. Скрипт остался в окне; «Сохранить» запишет "
        u"файл снова."},
    Row{FileSentence::ReplacedByFolder,
        u"Another program put a folder in the place of %1. The script is still in the window; "
        u"Save As writes it to another file.",
        u"Другая программа поставила папку на место %1. Скрипт остался в окне; «Сохранить как» "
        u"запишет его в другой файл."},
    Row{FileSentence::FolderDeleted,
        u"The folder %2 that held %1 was deleted or moved by another program. The script is "
        u"still in the window; Save As writes it to another folder.",
        u"Папку %2, в которой был %1, удалила или переместила другая программа. Скрипт остался "
        u"в окне; «Сохранить как» запишет его в другую папку."},
    Row{FileSentence::NotAScript, u"%1 does not look like a console script: %2. Open it anyway?",
        u"%1 не похож на скрипт консоли: %2. Всё равно открыть?"},
    Row{FileSentence::NulBytes, u"it holds NUL bytes in its first kilobytes",
        u"в его первых килобайтах есть нулевые байты"},
    Row{FileSentence::ControlCharacters, u"it is mostly control characters",
        u"он почти весь из управляющих символов"},
    Row{FileSentence::Utf16,
        u"%1 is in %2. The game cannot run a UTF-16 file: its NUL bytes end the script after "
        u"the first character. Save it as Windows-1251 now?",
        u"%1 в кодировке %2. Игра не может выполнить файл UTF-16: его нулевые байты обрывают "
        u"скрипт после первого символа. Сохранить его в Windows-1251?"},
    Row{FileSentence::Reload, u"Reload", u"Загрузить заново"},
    Row{FileSentence::OpenAnyway, u"Open anyway", u"Всё равно открыть"},
    Row{FileSentence::SaveAsWindows1251, u"Save as Windows-1251", u"Сохранить в Windows-1251"},
    Row{FileSentence::Unencodable,
        u"Cannot save the script: line %1 holds the character %2, which the Windows-1251 code "
        u"page does not have.",
        u"Не удалось сохранить скрипт: в строке %1 есть символ %2, которого нет в кодовой "
        u"странице Windows-1251."},
    Row{FileSentence::UnencodableReason,
        u"line %1 holds the character %2, which the Windows-1251 code page does not have",
        u"в строке %1 есть символ %2, которого нет в кодовой странице Windows-1251"},
    Row{FileSentence::FolderNotWritable,
        u"the folder %1 does not let this user make files in it (%2)",
        u"папка %1 не разрешает этому пользователю создавать в ней файлы (%2)"},
    Row{FileSentence::FolderMissing, u"the folder %1 does not exist", u"папки %1 нет"},
    Row{FileSentence::ChangedWhileSaving,
        u"another program changed the file while it was being saved",
        u"другая программа изменила файл, пока он сохранялся"},
    Row{FileSentence::WouldNotOpenAgain,
        u"Once saved, %1 would not open here again: %2. Save it anyway?",
        u"После сохранения %1 больше не откроется здесь: %2. Всё равно сохранить?"},
    Row{FileSentence::SaveAnyway, u"Save anyway", u"Всё равно сохранить"},
};

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString number(qint64 value) {
    return QLocale::c().toString(value);
}

// The system's reason as a sentence quotes it: without a final stop.
QString reasonWithoutStop(const QString &systemReason) {
    QString reason = systemReason.isEmpty() ? u"Unknown error"_s : systemReason;
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

// Whether a character can be shown between quotes in a message: line and paragraph
// separators would break the message, controls and lone surrogates show nothing.
bool isShowable(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return QChar::isPrint(c) && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

// The sentence with %1 and the rest filled in one arg() call: a "%" in a value (a path) is
// never taken for a place.
QString filled(FileSentence sentence, bool russian, const QString &first,
               const QString &second = {}, const QString &third = {}) {
    const QString text = fileSentence(sentence, russian);
    if (!third.isEmpty())
        return text.arg(first, second, third);
    if (!second.isEmpty())
        return text.arg(first, second);
    return text.arg(first);
}

QString folderOf(const QString &path) {
    return native(QFileInfo(path).absolutePath());
}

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

QString fileSentence(FileSentence sentence, bool russian) {
    for (const Row &row : Sentences) {
        if (row.sentence == sentence)
            return QString::fromUtf16(russian ? row.russian : row.english);
    }
    return {};
}

QString fileProblemReason(const FileProblem &problem, bool russian) {
    using Kind = FileProblem::Kind;
    switch (problem.kind) {
    case Kind::CannotOpen:
    case Kind::CannotSave:
        return reasonWithoutStop(problem.systemReason);
    case Kind::IsFolder:
        return filled(FileSentence::NotRegular, russian,
                      fileSentence(FileSentence::AFolder, russian));
    case Kind::IsDevice:
        return filled(FileSentence::NotRegular, russian,
                      fileSentence(FileSentence::ADevice, russian));
    case Kind::IsBrokenLink:
        return filled(FileSentence::NotRegular, russian,
                      fileSentence(FileSentence::ABrokenLink, russian));
    case Kind::TooBig:
        return filled(FileSentence::TooBig, russian,
                      number(problem.amount) + (problem.atLeast ? u"+"_s : QString()),
                      number(problem.limit));
    case Kind::TooManyLines:
        return filled(FileSentence::TooManyLines, russian, number(problem.amount),
                      number(problem.limit));
    case Kind::LineTooLong:
        return filled(FileSentence::LineTooLong, russian, number(problem.line),
                      number(problem.amount), number(problem.limit));
    case Kind::SaveOverFolder:
        return fileSentence(FileSentence::ItIsAFolder, russian);
    case Kind::Unencodable:
        return filled(FileSentence::UnencodableReason, russian,
                      QString::number(problem.character.line),
                      shownCharacter(problem.character.codePoint));
    case Kind::FolderNotWritable:
        return filled(FileSentence::FolderNotWritable, russian, folderOf(problem.path),
                      reasonWithoutStop(problem.systemReason));
    case Kind::FolderMissing:
        return filled(FileSentence::FolderMissing, russian, folderOf(problem.path));
    case Kind::ChangedWhileSaving:
        return fileSentence(FileSentence::ChangedWhileSaving, russian);
    }
    return {};
}

QString fileProblemText(const FileProblem &problem, bool russian) {
    const QString reason = fileProblemReason(problem, russian);
    if (!isSaveProblem(problem.kind))
        return filled(FileSentence::CannotOpen, russian, native(problem.path), reason);
    return filled(FileSentence::CannotSave, russian, native(problem.path), reason) + u' ' +
           fileSentence(problem.fileKept ? FileSentence::KeptAfterFailedSave
                                         : FileSentence::NothingWritten,
                        russian);
}

QString wouldNotOpenAgainText(const FileProblem &problem, bool russian) {
    return filled(FileSentence::WouldNotOpenAgain, russian, native(problem.path),
                  fileProblemReason(problem, russian));
}

QString unencodableText(const UnencodableCharacter &character, bool russian) {
    return fileSentence(FileSentence::Unencodable, russian)
        .arg(QString::number(character.line), shownCharacter(character.codePoint));
}

QString shownCharacter(char32_t codePoint) {
    QString shown = u"U+%1"_s.arg(static_cast<uint>(codePoint), 4, 16, QChar(u'0')).toUpper();
    if (isShowable(codePoint))
        shown += u" '"_s + QString::fromUcs4(&codePoint, 1) + u'\'';
    return shown;
}

QString keptAfterFailedSave(bool russian) {
    return fileSentence(FileSentence::KeptAfterFailedSave, russian);
}

QString encodingName(ScriptEncoding encoding) {
    const bool mark = encoding.byteOrderMark;
    switch (encoding.charset) {
    case ScriptCharset::Windows1251:
        return u"Windows-1251"_s;
    case ScriptCharset::Utf8:
        return mark ? u"UTF-8 with BOM"_s : u"UTF-8"_s;
    case ScriptCharset::Utf16LE:
        return mark ? u"UTF-16 LE with BOM"_s : u"UTF-16 LE"_s;
    case ScriptCharset::Utf16BE:
        return mark ? u"UTF-16 BE with BOM"_s : u"UTF-16 BE"_s;
    }
    return {};
}

} // namespace quorbind
