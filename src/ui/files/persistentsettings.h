#pragma once

#include <QMap>
#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorbind {

// What a file dialog remembers between runs: where it was, which filter it showed and the
// name last typed into it.
struct DialogMemory {
    QString folder;
    QString filter;
    QString lastName;

    friend bool operator==(const DialogMemory &, const DialogMemory &) = default;
};

// What the program keeps between runs, in an INI file (the same format on every system).
// Reading never fails: a missing, unreadable or damaged file, or a value of the wrong kind,
// reads as the default for that value and leaves the others as they were saved. Setters
// change the values in memory; save() writes them.
class PersistentSettings {
  public:
    // The settings file in the user's settings folder.
    PersistentSettings();
    // The settings in that file (tests, or a portable copy next to the program).
    explicit PersistentSettings(const QString &iniFile);

    QString fileName() const { return m_settings.fileName(); }

    // The interface language's code ("en", "ru"); empty when none was kept.
    QString languageCode() const;
    void setLanguageCode(const QString &code);

    // A file dialog's memory, by the dialog's object name. A folder that no longer exists
    // reads as none.
    DialogMemory dialog(const QString &dialogName) const;
    void setDialog(const QString &dialogName, const DialogMemory &memory);

    // The main window's top-left corner, if one was saved. Whether it is still on a screen is
    // for the window to judge.
    std::optional<QPoint> windowPosition() const;
    void setWindowPosition(QPoint position);

    // File → Recent, most recent first, as RecentFiles keeps it.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList &paths);

    // The form as the player left it: each control's state as text, by the control's object
    // name; empty when none was kept.
    QMap<QString, QStringList> form() const;
    void setForm(const QMap<QString, QStringList> &controls);

    // Writes the values to the file; false if it could not be written.
    bool save();

  private:
    QString text(const QString &key) const;

    QSettings m_settings;
};

} // namespace quorbind
