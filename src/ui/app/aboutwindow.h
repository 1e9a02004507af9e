#pragma once

#include "ui/language/captionedcontrols.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace quorbind {

// The About window: a picture, the credit line, the version and the contact address.
// It stays on top while shown and does not block the main window; Esc, like OK, hides it.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget *parent = nullptr);

    QFrame *pictureFrame = nullptr;
    QLabel *pictureLabel = nullptr;
    QLabel *creditLabel = nullptr;  // the credit line
    QLabel *contactLabel = nullptr; // the contact address
    QLabel *versionLabel = nullptr; // the version, set each time the window is shown
    QPushButton *okButton = nullptr;
    // The title and the credit line, which follow the language.
    CaptionedControls captions;

  protected:
    // The picture is decoded when the window is first shown, not at the program's start.
    void showEvent(QShowEvent *event) override;
};

} // namespace quorbind
