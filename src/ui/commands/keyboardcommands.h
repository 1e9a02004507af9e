#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QPlainTextEdit;

namespace quorbind {

class Dialogs;
class KeyboardView;
class WindowLanguage;

// The File menu's "Keyboard picture" and "Export keyboard picture…": the keyboard view of the
// script area in a window of its own, made when first asked for, and its picture saved as PNG.
class KeyboardCommands : public QObject {
    Q_OBJECT
  public:
    struct Sources {
        QPlainTextEdit *script;
        Dialogs *dialogs;
        std::function<QString()> scriptFile; // the script's file, "" if unsaved
        const WindowLanguage &language;      // the view follows it
    };

    // `show` and `save` are the two menu commands.
    KeyboardCommands(QMainWindow *window, QAction *show, QAction *save, Sources sources);

    void showKeyboard();
    void exportPicture();
    KeyboardView *view();

  private:
    QMainWindow *m_window;
    Sources m_sources;
    KeyboardView *m_view = nullptr;
};

} // namespace quorbind
