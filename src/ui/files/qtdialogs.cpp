/*
 * Implements Dialogs with Qt's message boxes, input dialog and file dialogs. Each message box
 * carries the program title and plain text, and nameButtons relabels its standard buttons where a
 * translation exists. openFile and saveFile share chooseFile, which converts the filter, seeds the
 * dialog from a DialogMemory and writes the chosen folder, name and filter back into it. The open
 * dialog's memory is updated directly. The save dialog's memory is updated only when a file is
 * accepted, from a copy that a suggested path may have changed.
 */
#include "ui/files/qtdialogs.h"

#include "script/gamefolder.h"
#include "ui/files/filefilter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

// The standard buttons' names, with their Alt letters: source texts of the context
// "QtDialogs". Where a translation gives a name of its own, the button shows it; elsewhere
// it keeps the name Qt gives it.
struct ButtonName {
    // The standard button whose label may be replaced.
    QMessageBox::StandardButton button;
    // The untranslated source text, which is also the key looked up in the "QtDialogs" context.
    const char *name;
};

// QT_TRANSLATE_NOOP only marks these texts for translation tools. They are translated through
// words() when a box is shown.
constexpr ButtonName ButtonNames[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("QtDialogs", "OK")},
    {QMessageBox::Save, QT_TRANSLATE_NOOP("QtDialogs", "&Save")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("QtDialogs", "&Discard")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("QtDialogs", "&Cancel")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("QtDialogs", "&Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("QtDialogs", "&No")},
};

// Looks source up in the "QtDialogs" context; a text with no translation comes back as given.
QString words(const char *source) {
    return QCoreApplication::translate("QtDialogs", source);
}

// Qt 6.4 reports the selected filter as the list shows it: without its masks while their
// details are hidden. Later versions give the whole filter.
qsizetype indexOfFilter(const QStringList &nameFilters, const QString &selected) {
    for (qsizetype i = 0; i < nameFilters.size(); ++i) {
        const QString &filter = nameFilters.at(i);
        // Matches either the full filter or its description alone. "Config files" matches "Config
        // files (*.cs)" because left() cuts at the last " (".
        if (selected == filter || selected == filter.left(filter.lastIndexOf(u" ("_s)))
            return i;
    }
    // An unmatched filter maps to the first one. On an empty list, callers' value() then yields an
    // empty filter.
    return 0;
}

// The extension of a name filter's first mask ("cfg" of "Config files (*.cfg *.cs)"); ""
// where that mask names no extension ("*").
QString firstExtension(const QString &nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    // Takes the text after the last '(' and drops a closing ')', so "Config files (*.cfg *.cs)"
    // gives "*.cfg *.cs". With no '(', open is -1 and the whole text is used.
    const QString masks = nameFilter.mid(open + 1).chopped(nameFilter.endsWith(u')') ? 1 : 0);
    const QString first = masks.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(u"*."_s))
        return QString();
    const QString extension = first.mid(2);
    // A wildcard left in the extension, as in "*.c*", gives no suffix.
    return extension.contains(u'*') || extension.contains(u'?') ? QString() : extension;
}

} // namespace

// Any value other than Open gives the save dialog's name.
QString QtDialogs::dialogName(FileDialog which) {
    return which == FileDialog::Open ? u"OpenDialog1"_s : u"SaveDialog1"_s;
}

// Open selects lastOpened_ and anything else selects lastSaved_, the same split as dialogName.
const DialogMemory &QtDialogs::memory(FileDialog which) const {
    return which == FileDialog::Open ? lastOpened_ : lastSaved_;
}

void QtDialogs::setMemory(FileDialog which, const DialogMemory &memory) {
    (which == FileDialog::Open ? lastOpened_ : lastSaved_) = memory;
}

QMessageBox::StandardButton QtDialogs::showBox(QWidget *parent, QMessageBox::Icon icon,
                                               const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) const {
    QMessageBox box(icon, programTitle(), text, buttons, parent);
    // File names and typed text must show as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    nameButtons(box);
    // For a box of standard buttons, exec() returns the StandardButton pressed, which the cast
    // restores.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtDialogs::nameButtons(QMessageBox &box) {
    for (const ButtonName &name : ButtonNames) {
        QAbstractButton *button = box.button(name.button);
        const QString translated = words(name.name);
        // Compares against the source text, so a button keeps Qt's own label when no translation
        // is loaded. With none, words("&Save") returns "&Save" and the button is left alone.
        // Buttons absent from the box come back null and are skipped.
        if (button && translated != QLatin1StringView(name.name))
            button->setText(translated);
    }
}

void QtDialogs::showMessage(QWidget *parent, const QString &text) {
    showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::showError(QWidget *parent, const QString &text) {
    showBox(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

Dialogs::FileChoice QtDialogs::openFile(QWidget *parent, const QString &filter,
                                        const QString &defaultSuffix) {
    return chooseFile(parent, QFileDialog::AcceptOpen, filter, defaultSuffix, lastOpened_);
}

Dialogs::FileChoice QtDialogs::saveFile(QWidget *parent, const QString &filter,
                                        const QString &suggested) {
    // Works on a copy, so a cancelled dialog leaves the remembered folder and name untouched even
    // when a suggestion was given.
    DialogMemory start = lastSaved_;
    if (!suggested.isEmpty()) {
        // A suggested path replaces the folder and name but keeps the remembered filter: "/x/a.cs"
        // gives folder "/x" and name "a.cs".
        const QFileInfo file(suggested);
        start.folder = file.absolutePath();
        start.lastName = file.fileName();
    }
    // No default suffix is passed, because chooseFile sets it from the filter in save mode.
    const FileChoice choice = chooseFile(parent, QFileDialog::AcceptSave, filter, QString(), start);
    if (choice.accepted)
        lastSaved_ = start;
    return choice;
}

Dialogs::SaveChoice QtDialogs::askSaveChanges(QWidget *parent) {
    switch (showBox(parent, QMessageBox::Warning,
                    words(QT_TRANSLATE_NOOP("QtDialogs", "Save changes to the script?")),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default: // Cancel, Esc and the close box
        return SaveChoice::Cancel;
    }
}

bool QtDialogs::confirm(QWidget *parent, const QString &text, const QString &yes) {
    // NoButton starts the box empty, so the custom yes button can be added with AcceptRole.
    QMessageBox box(QMessageBox::Question, programTitle(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *noButton = box.addButton(QMessageBox::Cancel);
    // Enter and Esc both leave everything as it is.
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    nameButtons(box);
    box.exec();
    // Any other way out, including Esc and the close box, reads as no.
    return box.clickedButton() == yesButton;
}

int QtDialogs::chooseItem(QWidget *parent, const QString &text, const QStringList &items,
                          int current) {
    bool accepted = false;
    // The list is not editable, so chosen is one of items. indexOf maps it back, and a duplicated
    // item maps to its first occurrence.
    const QString chosen =
        QInputDialog::getItem(parent, programTitle(), text, items, current, false, &accepted);
    return accepted ? int(items.indexOf(chosen)) : -1;
}

Dialogs::ChangedFileChoice QtDialogs::askChangedFile(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Warning, programTitle(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // DestructiveRole sets Overwrite apart from the accepting "Save elsewhere". Cancel is both the
    // default and the escape button, so Enter and Esc write nothing.
    QPushButton *overwrite = box.addButton(words(QT_TRANSLATE_NOOP("QtDialogs", "Overwrite")),
                                           QMessageBox::DestructiveRole);
    QPushButton *elsewhere = box.addButton(
        words(QT_TRANSLATE_NOOP("QtDialogs", "Save elsewhere...")), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    nameButtons(box);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ChangedFileChoice::Overwrite;
    if (box.clickedButton() == elsewhere)
        return ChangedFileChoice::SaveElsewhere;
    return ChangedFileChoice::Cancel;
}

// Runs one file dialog seeded from last. When a file is accepted, it records that file's folder,
// name and filter in last. A cancelled or empty choice returns a FileChoice with accepted false
// and leaves last as it was.
Dialogs::FileChoice QtDialogs::chooseFile(QWidget *parent, QFileDialog::AcceptMode mode,
                                          const QString &filter, const QString &defaultSuffix,
                                          DialogMemory &last) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // The caller decides what a missing name means; the save dialog asks before overwriting.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The descriptions already name their masks.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList nameFilters = toQtNameFilters(filter);
    dialog.setNameFilters(nameFilters);
    // The open dialog keeps the caller's suffix; in save mode the suffix is replaced below.
    dialog.setDefaultSuffix(defaultSuffix);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension gets the first of the chosen filter's, none
        // under a filter of every file.
        const auto followFilter = [&dialog, nameFilters](const QString &selected) {
            // value() returns an empty string for an index past the list, so an empty filter list
            // gives no suffix.
            const QString filter = nameFilters.value(indexOfFilter(nameFilters, selected));
            dialog.setDefaultSuffix(firstExtension(filter));
        };
        // The dialog itself is the context, so the connection ends with it.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
        // Sets the suffix for the first filter, which is the one shown unless a remembered filter
        // is selected below.
        followFilter(nameFilters.value(0));
    }
    // A remembered folder comes first, then the game's script folder when gameScriptFolder returns
    // one; otherwise the dialog keeps its own starting folder.
    if (!last.folder.isEmpty())
        dialog.setDirectory(last.folder);
    else if (const QString game = gameScriptFolder(); !game.isEmpty())
        dialog.setDirectory(game);
    // Preselects the last name, which in save mode may be the suggested one.
    if (!last.lastName.isEmpty())
        dialog.selectFile(last.lastName);
    // A filter of another list (the other language's) is not there: the first one shows.
    if (nameFilters.contains(last.filter)) {
        dialog.selectNameFilter(last.filter);
        // Matches the suffix to the remembered filter: "Config files (*.cfg)" gives "cfg".
        if (mode == QFileDialog::AcceptSave)
            dialog.setDefaultSuffix(firstExtension(last.filter));
    }

    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no file, or with an empty first entry, counts as cancelled.
    if (files.isEmpty() || files.constFirst().isEmpty())
        return {};
    const QFileInfo chosen(files.constFirst());
    // Only the first selected file is returned and remembered.
    last.folder = chosen.absolutePath();
    last.lastName = chosen.fileName();
    // Stored as the full filter from the list, whatever form selectedNameFilter reports, so it
    // matches nameFilters on the next run.
    last.filter = nameFilters.value(indexOfFilter(nameFilters, dialog.selectedNameFilter()));
    return {true, files.constFirst()};
}

} // namespace quorbind
