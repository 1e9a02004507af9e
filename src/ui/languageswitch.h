#pragma once

#include <QObject>

class QWidget;

namespace quorbind {

class CycleTab;
class FormControls;
class Language;

// Makes a window beside the main one (About, help) follow the language: its title, labels and
// buttons.
void followLanguage(QWidget *secondary, const Language &language);

// Follows the window's language: on every change it writes every caption that has two
// languages, whatever the controls show, and selects names mode on the cycle tab; no value,
// selection or text area changes.
class LanguageCaptions : public QObject {
    Q_OBJECT
  public:
    LanguageCaptions(QWidget *window, const FormControls &controls, CycleTab *cycle,
                     Language &language);

  private:
    void writeAll();

    QWidget *m_window;
    const FormControls &m_controls;
    CycleTab *m_cycle;
    Language &m_language;
};

} // namespace quorbind
