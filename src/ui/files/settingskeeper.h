#pragma once

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>

#include <memory>
#include <optional>

class QWidget;

namespace quorbind {

class WindowLanguage;
class PersistentSettings;
class QtDialogs;
class RecentMenu;

// Ties what the program keeps between runs to its windows: restore() puts back the language,
// File → Recent and the file dialogs' memory; the window's place is for start-up to use.
// They are written back when the language or the recent files change and when the main
// window closes (its place, the dialogs). Nothing here ever fails the program: settings that
// cannot be read are the defaults, and a file that cannot be written is left as it is.
class SettingsKeeper : public QObject {
    Q_OBJECT
  public:
    // window is the main window, whose place is kept; dialogs may be null (tests answer the
    // dialogs themselves): their memory is not kept.
    SettingsKeeper(std::unique_ptr<PersistentSettings> settings, QWidget &window,
                   WindowLanguage &language, RecentMenu &recent, QtDialogs *dialogs);
    ~SettingsKeeper() override;

    void restore();
    // The main window's top-left corner last time, if it is still on a screen.
    std::optional<QPoint> windowPosition() const;
    // Writes everything now.
    void store();
    // The form kept between runs: put back now through `restore`, and from now on written
    // with the rest, as `take` gives it.
    struct FormKeeping {
        std::function<QMap<QString, QStringList>()> take;
        std::function<void(const QMap<QString, QStringList> &)> restore;
    };
    void keepForm(FormKeeping form);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    std::unique_ptr<PersistentSettings> m_settings;
    QWidget &m_window;
    WindowLanguage &m_language;
    RecentMenu &m_recent;
    QtDialogs *m_dialogs;
    bool m_shown = false;
    FormKeeping m_form;
};

} // namespace quorbind
