#include "ui/files/settingskeeper.h"

#include "ui/files/persistentsettings.h"
#include "ui/files/qtdialogs.h"
#include "ui/files/recentmenu.h"
#include "ui/language/language.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorbind {
namespace {

constexpr QtDialogs::FileDialog FileDialogs[] = {QtDialogs::FileDialog::Open,
                                                 QtDialogs::FileDialog::Save};

// How much of the window's top-left corner must be on a screen for the player to grab it.
constexpr QPoint GripOffset(60, 15);

} // namespace

SettingsKeeper::SettingsKeeper(std::unique_ptr<PersistentSettings> settings, QWidget &window,
                               WindowLanguage &language, RecentMenu &recent, QtDialogs *dialogs)
    : m_settings(std::move(settings)), m_window(window), m_language(language), m_recent(recent),
      m_dialogs(dialogs) {
    // Hidden is closed for good: the close that unsaved text held back does not hide it.
    window.installEventFilter(this);
}

SettingsKeeper::~SettingsKeeper() {
    m_window.removeEventFilter(this);
}

void SettingsKeeper::restore() {
    // A language this program does not know (or none) leaves the window as it starts.
    if (const auto kept = m_language.find(m_settings->languageCode()))
        m_language.set(*kept);
    m_recent.setPaths(m_settings->recentFiles());
    if (m_dialogs) {
        for (const QtDialogs::FileDialog which : FileDialogs)
            m_dialogs->setMemory(which, m_settings->dialog(QtDialogs::dialogName(which)));
    }
    // Only now: what was just read back needs no writing.
    connect(&m_language, &WindowLanguage::changed, this, &SettingsKeeper::store,
            Qt::UniqueConnection);
    connect(&m_recent, &RecentMenu::changed, this, &SettingsKeeper::store, Qt::UniqueConnection);
}

std::optional<QPoint> SettingsKeeper::windowPosition() const {
    const std::optional<QPoint> position = m_settings->windowPosition();
    // A screen unplugged since: the window would open where nobody sees it.
    if (!position || !QGuiApplication::screenAt(*position + GripOffset))
        return std::nullopt;
    return position;
}

void SettingsKeeper::keepForm(FormKeeping form) {
    m_form = std::move(form);
    if (const QMap<QString, QStringList> kept = m_settings->form(); !kept.isEmpty())
        m_form.restore(kept);
}

void SettingsKeeper::store() {
    m_settings->setLanguageCode(m_language.current().code());
    m_settings->setRecentFiles(m_recent.paths());
    // Before the window was first shown, its place is not yet the player's.
    if (m_shown)
        m_settings->setWindowPosition(m_window.pos());
    if (m_dialogs) {
        for (const QtDialogs::FileDialog which : FileDialogs)
            m_settings->setDialog(QtDialogs::dialogName(which), m_dialogs->memory(which));
    }
    if (m_form.take)
        m_settings->setForm(m_form.take());
    m_settings->save();
}

bool SettingsKeeper::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &m_window && event->type() == QEvent::Show)
        m_shown = true;
    if (watched == &m_window && event->type() == QEvent::Hide && !m_window.isMinimized())
        store();
    return QObject::eventFilter(watched, event);
}

} // namespace quorbind
