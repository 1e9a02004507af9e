#pragma once

#include <QObject>

namespace quorbind {

class CaptionedControls;
class FormControls;
class WindowLanguage;

// Makes a window beside the main one (About, help) follow the language: its title, labels and
// buttons, as `captions` holds them; `owner` is the window, which the captions must outlive.
void followLanguage(QObject *owner, const CaptionedControls &captions,
                    const WindowLanguage &language);

// Follows the window's language: on every change it writes every caption in the language
// just installed, whatever the controls show, and selects names mode on the cycle tab; no value,
// selection or text area changes. Controls made later (the tabs built after the first paint)
// take the language when writeAll runs again.
class LanguageCaptions : public QObject {
    Q_OBJECT
  public:
    LanguageCaptions(const CaptionedControls &captions, const FormControls &controls,
                     WindowLanguage &language);

    void writeAll();

  private:
    const CaptionedControls &m_captions;
    const FormControls &m_controls;
};

} // namespace quorbind
