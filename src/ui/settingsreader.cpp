#include "ui/settingsreader.h"

#include "ui/keypicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>

namespace quorbind {
namespace {

constexpr const char16_t *InfoCheckBoxes[] = {u"cbHelp", u"cbLeftH", u"cbMission", u"cbVGUI",
                                              u"cbCross"};

} // namespace

Settings readSettings(const QWidget *form) {
    Settings settings;
    for (const QString &name : KeyPickerNames()) {
        const auto *picker = form->findChild<const KeyPicker *>(name);
        Q_ASSERT_X(picker, "readSettings", "a key picker is missing from the window");
        if (picker && !picker->keyValue().isEmpty())
            settings.keys.insert(name, picker->keyValue());
    }
    for (const char16_t *name : InfoCheckBoxes) {
        const auto *box = form->findChild<const QCheckBox *>(QString::fromUtf16(name));
        if (box && box->isChecked())
            settings.ticked.insert(box->objectName());
    }
    if (const auto *scrollBar = form->findChild<const QScrollBar *>(u"ScrollBar1"_qs))
        settings.sensitivityTenths = scrollBar->value();
    if (const auto *name = form->findChild<const QLineEdit *>(u"Edit2"_qs))
        settings.playerName = name->text();
    return settings;
}

} // namespace quorbind
