#pragma once

#include "console/running/simulator.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace quorbind {

class Dialogs;
class KeyboardPicture;

// What each key does: the script run as the game's console runs it, and the keyboard drawn
// with every bound key's label and kind. Clicking a key presses and releases it and lists the
// commands that ran, frame by frame, and what they changed; Reset runs the script afresh.
// The view follows its script: a new text is run a moment after the last change. Close and
// Esc close it.
class KeyboardView : public QWidget {
    Q_OBJECT
  public:
    // How long the text must rest before it is run again.
    static constexpr int SettleMilliseconds = 300;

    explicit KeyboardView(QWidget *parent = nullptr);

    // The script to show, and the folder its exec commands read files from ("" = none).
    void setScript(const QString &text, const QString &folder = {});
    // Follows a text area: every change of its text is run once the text settles.
    void follow(QPlainTextEdit *area, std::function<QString()> folder = {});
    // Runs a script given by setScript() or follow() now instead of after the pause.
    void runPendingScript();

    // Words the view again in the installed translation's language.
    void retranslate();

    // Presses and releases a key, as a click on it does.
    void clickKey(const QString &key);
    // Runs the script afresh: every alias, variable and key back to what the script sets.
    void reset();

    // Asks for a file name and saves the picture there as PNG; false when nothing was saved
    // (cancelled, or an error that was shown). The dialog proposes the script file's name
    // with ".png", in its folder.
    bool exportPicture(Dialogs &dialogs, const QString &scriptFile = {});
    // The picture as exported.
    QImage renderPicture(int width = 1400) const;

    KeyboardPicture *picture() const { return m_picture; }
    const ConsoleSimulator &simulator() const { return m_simulator; }

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void runScript();
    void showFaces();
    void logStep(const SimulationStep &step);
    void showStatus(const SimulationStep &scriptStep);
    void applyCaptions();

    KeyboardPicture *m_picture;
    QLabel *m_status;
    QPushButton *m_reset;
    QPushButton *m_close;
    QPlainTextEdit *m_log;
    QTimer *m_settle;
    QPlainTextEdit *m_followed = nullptr;
    std::function<QString()> m_followedFolder;

    QString m_text;
    QString m_folder;
    ConsoleSimulator m_simulator;
    SimulationStep m_scriptStep;
};

} // namespace quorbind
