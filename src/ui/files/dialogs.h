#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorbind {

// Every question the program asks the player goes through this interface, so that tests can
// answer in place of a person. QtDialogs is the real one.
class Dialogs {
  public:
    enum class SaveChoice { Save, Discard, Cancel };
    // The file to save was changed by another program since it was read or written here.
    enum class ChangedFileChoice { Overwrite, SaveElsewhere, Cancel };

    struct FileChoice {
        bool accepted = false;
        QString fileName;
    };

    virtual ~Dialogs() = default;

    // A modal box with one "OK", titled with the program's title.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The error box: program title, error icon, one "OK".
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // The system's open-file dialog; filter is in "Description|pattern|..." form.
    virtual FileChoice openFile(QWidget *parent, const QString &filter,
                                const QString &defaultSuffix) = 0;
    // The system's save-file dialog; it asks before it overwrites an existing file. suggested
    // is the file it proposes (folder and name), "" for the one last chosen in it. A name
    // typed without an extension gets the first one of the filter chosen.
    virtual FileChoice saveFile(QWidget *parent, const QString &filter,
                                const QString &suggested) = 0;
    // "Save changes to the script?" with Save / Discard / Cancel.
    virtual SaveChoice askSaveChanges(QWidget *parent) = 0;
    // A yes-or-no question; "yes" names the action taken on yes ("Reload", "Open anyway").
    // Answered no unless overridden: the answer that changes nothing.
    virtual bool confirm(QWidget *parent, const QString &text, const QString &yes) {
        (void)parent, (void)text, (void)yes;
        return false;
    }
    // One of `items`, `current` proposed, with `text` over the list; the index chosen, or -1
    // when cancelled. Answered -1 unless overridden: nothing is chosen.
    virtual int chooseItem(QWidget *parent, const QString &text, const QStringList &items,
                           int current) {
        (void)parent, (void)text, (void)items, (void)current;
        return -1;
    }
    // text says which file changed; Overwrite / Save elsewhere / Cancel. Answered Cancel
    // unless overridden: nothing is written.
    virtual ChangedFileChoice askChangedFile(QWidget *parent, const QString &text) {
        (void)parent, (void)text;
        return ChangedFileChoice::Cancel;
    }
};

// The program's title, shown on every message and error box.
QString programTitle();

} // namespace quorbind
