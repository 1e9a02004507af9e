#pragma once

#include "ui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quorbind {

// The questions asked with Qt's own dialogs. The open and the save dialog each remember,
// for the life of this object, the file and the filter last confirmed in them. The boxes'
// own words (the save question, every button) follow setRussian.
class QtDialogs : public Dialogs {
  public:
    void setRussian(bool russian) { russian_ = russian; }

    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    FileChoice openFile(QWidget *parent, const QString &filter,
                        const QString &defaultSuffix) override;
    FileChoice saveFile(QWidget *parent, const QString &filter) override;
    SaveChoice askSaveChanges(QWidget *parent) override;
    bool confirm(QWidget *parent, const QString &text, const QString &yes) override;
    ChangedFileChoice askChangedFile(QWidget *parent, const QString &text) override;

  private:
    struct LastChoice {
        QString fileName; // full path; empty until a file is first confirmed
        qsizetype filterIndex = 0;
    };

    static FileChoice chooseFile(QWidget *parent, QFileDialog::AcceptMode mode,
                                 const QString &filter, const QString &defaultSuffix,
                                 LastChoice &last);

    QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) const;
    // Names every standard button of the box in the current language.
    void nameButtons(QMessageBox &box) const;
    QString words(const char16_t *english, const char16_t *russian) const {
        return QString::fromUtf16(russian_ ? russian : english);
    }

    bool russian_ = false;
    LastChoice lastOpened_;
    LastChoice lastSaved_;
};

} // namespace quorbind
