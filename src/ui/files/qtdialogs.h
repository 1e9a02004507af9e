#pragma once

#include "ui/files/dialogs.h"
#include "ui/files/persistentsettings.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quorbind {

// The questions asked with Qt's own dialogs. The open and the save dialog each remember the
// folder, the file name and the filter last confirmed in them; that memory can be kept
// between runs.
class QtDialogs : public Dialogs {
  public:
    enum class FileDialog { Open, Save };
    // The dialog's name in the kept settings.
    static QString dialogName(FileDialog which);
    const DialogMemory &memory(FileDialog which) const;
    void setMemory(FileDialog which, const DialogMemory &memory);

    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    FileChoice openFile(QWidget *parent, const QString &filter,
                        const QString &defaultSuffix) override;
    FileChoice saveFile(QWidget *parent, const QString &filter, const QString &suggested) override;
    SaveChoice askSaveChanges(QWidget *parent) override;
    bool confirm(QWidget *parent, const QString &text, const QString &yes) override;
    int chooseItem(QWidget *parent, const QString &text, const QStringList &items,
                   int current) override;
    ChangedFileChoice askChangedFile(QWidget *parent, const QString &text) override;

  private:
    static FileChoice chooseFile(QWidget *parent, QFileDialog::AcceptMode mode,
                                 const QString &filter, const QString &defaultSuffix,
                                 DialogMemory &last);

    DialogMemory lastOpened_;
    DialogMemory lastSaved_;
    QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) const;
    // Names every standard button of the box as the installed translation does.
    static void nameButtons(QMessageBox &box);
};

} // namespace quorbind
