#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QPlainTextEdit;
class QTabWidget;

namespace quorbind {

class ConfigTab;
class Dialogs;
class FormControls;
class FormUndo;
struct ConversionReport;

// File → "Convert to game version…": the script area's buy binds and buy aliases rewritten for
// the version the player picks, and proved by the simulator (every key buys the same for both
// teams). A proven script replaces the text as one edit that the area's own undo takes back,
// the form switches to that version (a step of the form's undo) and the report is listed under
// the script; a key that would buy something else, or an item the version does not sell, shows
// the report first and changes nothing unless the player agrees.
class ConvertCommands : public QObject {
    Q_OBJECT
  public:
    struct Sources {
        ConfigTab &config;  // the script and the list under it
        QTabWidget &pages;  // the Config tab is brought to the front
        FormControls &form; // the game version the form is for
        FormUndo &undo;
        Dialogs *dialogs; // picks the version and asks; null converts nothing
    };
    ConvertCommands(Sources sources, QAction *menuItem, QObject *parent);

    void convert();
    // The menu item's caption in the current language.
    void writeCaptions();

  private:
    Sources m_sources;
    QAction *m_menuItem;
};

// The report in the window's words: a summary, then each key with what it buys for each team
// before and after, then each item the new version does not sell.
QStringList conversionReportLines(const ConversionReport &report);

} // namespace quorbind
