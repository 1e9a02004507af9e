/*
 * Keeps the program's settings in an INI file through QSettings, under keys for the language, the
 * window corner, recent files, each dialog's memory under "dialogs/<name>/" and a "form" group of
 * control states. Single values are read through text(), which takes only a stored string, so a
 * value of another kind reads as empty. List values accept a lone string as one entry. Setters
 * change only QSettings' copy; save() syncs it to disk and reports whether the file could be
 * written.
 */
#include "ui/files/persistentsettings.h"

#include "ui/files/recentfiles.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

const QString LanguageKey = u"language"_s;
const QString WindowX = u"window/x"_s;
const QString WindowY = u"window/y"_s;
const QString RecentKey = u"recentFiles"_s;
const QString FormGroup = u"form"_s;

// Builds a dialog's key: dialogName "OpenDialog1" and field "folder" give
// "dialogs/OpenDialog1/folder".
QString dialogKey(const QString &dialogName, const char16_t *field) {
    return u"dialogs/"_s + dialogName + u'/' + QString::fromUtf16(field);
}

} // namespace

// Uses the per-user INI location that QSettings derives from the organisation and application
// names passed here.
PersistentSettings::PersistentSettings()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, u"Quorbind"_s, u"quorbind"_s) {}

PersistentSettings::PersistentSettings(const QString &iniFile)
    : m_settings(iniFile, QSettings::IniFormat) {}

QString PersistentSettings::text(const QString &key) const {
    const QVariant value = m_settings.value(key);
    // A hand-edited "a, b" reads back as a list: not a text this program wrote.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString PersistentSettings::languageCode() const {
    return text(LanguageKey);
}

void PersistentSettings::setLanguageCode(const QString &code) {
    m_settings.setValue(LanguageKey, code);
}

DialogMemory PersistentSettings::dialog(const QString &dialogName) const {
    DialogMemory memory{text(dialogKey(dialogName, u"folder")),
                        text(dialogKey(dialogName, u"filter")),
                        text(dialogKey(dialogName, u"lastName"))};
    // An empty folder stays empty. A saved folder that is no longer a directory is cleared, so
    // callers see no folder rather than a missing one.
    if (!memory.folder.isEmpty() && !QFileInfo(memory.folder).isDir())
        memory.folder.clear();
    return memory;
}

void PersistentSettings::setDialog(const QString &dialogName, const DialogMemory &memory) {
    m_settings.setValue(dialogKey(dialogName, u"folder"), memory.folder);
    m_settings.setValue(dialogKey(dialogName, u"filter"), memory.filter);
    m_settings.setValue(dialogKey(dialogName, u"lastName"), memory.lastName);
}

std::optional<QPoint> PersistentSettings::windowPosition() const {
    bool xRead = false;
    bool yRead = false;
    // Both coordinates must parse as integers: x "120" with y "abc" gives no position. A missing
    // key reads as empty text, which does not parse.
    const int x = text(WindowX).toInt(&xRead);
    const int y = text(WindowY).toInt(&yRead);
    if (!xRead || !yRead)
        return std::nullopt;
    return QPoint(x, y);
}

void PersistentSettings::setWindowPosition(QPoint position) {
    // Written as text, the only kind of value that text() accepts.
    m_settings.setValue(WindowX, QString::number(position.x()));
    m_settings.setValue(WindowY, QString::number(position.y()));
}

QStringList PersistentSettings::recentFiles() const {
    const QVariant value = m_settings.value(RecentKey);
    // One entry is saved as a plain text, several as a list.
    const QStringList saved =
        value.typeId() == QMetaType::QString ? QStringList{value.toString()} : value.toStringList();
    // The saved list is passed through RecentFiles, and its paths() is what callers get.
    return RecentFiles(saved).paths();
}

void PersistentSettings::setRecentFiles(const QStringList &paths) {
    m_settings.setValue(RecentKey, paths);
}

QMap<QString, QStringList> PersistentSettings::form() const {
    QMap<QString, QStringList> controls;
    const QString prefix = FormGroup + u'/';
    // allKeys gives full key paths, so the "form/" prefix is matched and then cut off:
    // "form/Edit1" becomes "Edit1".
    for (const QString &key : m_settings.allKeys()) {
        if (!key.startsWith(prefix))
            continue;
        const QVariant value = m_settings.value(key);
        // One item is saved as a plain text, several as a list.
        controls.insert(key.mid(prefix.size()), value.typeId() == QMetaType::QString
                                                    ? QStringList{value.toString()}
                                                    : value.toStringList());
    }
    return controls;
}

void PersistentSettings::setForm(const QMap<QString, QStringList> &controls) {
    // Removing the group first drops controls that are missing from the new map, so the stored
    // form holds exactly the controls given.
    m_settings.remove(FormGroup);
    m_settings.beginGroup(FormGroup);
    for (auto control = controls.cbegin(); control != controls.cend(); ++control)
        m_settings.setValue(control.key(), control.value());
    m_settings.endGroup();
}

bool PersistentSettings::save() {
    m_settings.sync();
    // A damaged file was read as defaults and has just been written over with good values.
    return m_settings.status() != QSettings::AccessError;
}

} // namespace quorbind
