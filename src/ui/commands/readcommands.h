#pragma once

#include "model/gameversion.h"

#include <QObject>

class QAction;
class QTabWidget;

namespace quorbind {

class ConfigTab;
class Dialogs;
class CycleTab;
class FormControls;
class FormUndo;
class WindowLanguage;
struct OtherVersion;
struct ReadProblem;
struct ReadSettings;

// "Read settings from script" and "Read": the form takes the settings that the script leaves
// in the game. Controls the script says nothing about are cleared as "Clear all" clears them;
// the script text is never changed. What could not be placed is listed under the script, each
// row leading to its line. A script plainly for another game version than the form's is read
// for the version the player answers: the script's, which the form then switches to, or the
// form's own.
class ReadCommands : public QObject {
    Q_OBJECT
  public:
    // What reading reads from and fills.
    struct Form {
        FormControls &controls; // the settings and the other inputs, which are emptied
        CycleTab &cycle;        // the cycle block's mode and values
        ConfigTab &config;      // the script, the "Read" button and the list under the script
        QTabWidget &pages;      // the Config tab is brought to the front
        FormUndo &undo;         // one undo step takes the whole reading back
    };

    // dialogs asks which version to read a script of another version for; null reads it for
    // the form's version.
    ReadCommands(Form form, QAction *menuItem, const WindowLanguage &language, Dialogs *dialogs,
                 QObject *parent);

    void readIntoForm();

  private:
    void applyToForm(const ReadSettings &read);
    void fillForm(const ReadSettings &read);
    void listResults(const ReadSettings &read);
    void writeCaptions();

    Form m_form;
    QAction *m_menuItem;
    const WindowLanguage &m_language;
    Dialogs *m_dialogs;
};

// The question whether to read a script of another game version for that version: it names
// the form's version, the script's and why the script is that version's.
QString otherVersionQuestion(GameVersion formVersion, const OtherVersion &other);

// The sentence for one thing the reading could not place, in the window's language.
QString readProblemSentence(const ReadProblem &problem, const WindowLanguage &language);
// "31 settings read, 4 lines not understood".
QString readSummary(int settingsRead, int notUnderstood);

} // namespace quorbind
