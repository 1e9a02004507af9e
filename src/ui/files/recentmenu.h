#pragma once

#include "ui/files/recentfiles.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace quorbind {

class Dialogs;
class WindowLanguage;

// File → Recent: one item per file of the list, "&1" for the latest. Choosing a file that no
// longer exists takes it off the list and says so; any other is opened.
class RecentMenu : public QObject {
    Q_OBJECT
  public:
    using Opener = std::function<bool(const QString &path)>;

    RecentMenu(QMenu *menu, Dialogs *dialogs, QWidget *window, const WindowLanguage &language,
               Opener open);

    const QStringList &paths() const { return m_files.paths(); }
    // The list kept from the last run.
    void setPaths(const QStringList &paths);
    // A file opened or saved goes to the top.
    void add(const QString &path);

  Q_SIGNALS:
    void changed();

  private:
    void choose(const QString &path);
    void rebuild();
    void writeCaption();

    QMenu *m_menu;
    Dialogs *m_dialogs;
    QWidget *m_window;
    Opener m_open;
    RecentFiles m_files;
};

} // namespace quorbind
