#include "ui/commands/cyclecommands.h"

#include "ui/commands/pickerrefusal.h"
#include "ui/files/dialogs.h"
#include "ui/form/keypicker.h"
#include "ui/language/cyclewording.h"
#include "ui/language/language.h"
#include "ui/tabs/cycletab.h"
#include "ui/widgets/textareas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quorbind {

CycleCommands::CycleCommands(CycleTab *cycle, QPlainTextEdit *script, Dialogs *dialogs,
                             const WindowLanguage &language, QObject *parent)
    : QObject(parent), m_cycle(cycle), m_script(script), m_dialogs(dialogs) {
    connect(cycle->generateButton, &QPushButton::clicked, this, &CycleCommands::generate);
    // textChanged rather than textEdited: emptying the fields by program must disable the
    // chain the same way as the user's own deleting.
    for (int number = 1; number < CycleFieldCount; ++number) {
        connect(cycle->fields[number - 1], &QLineEdit::textChanged, this,
                [this, number] { enableNextField(number); });
    }
    // toggled fires only when the selection really changes, so selecting the mode that is
    // already selected relabels nothing.
    connect(cycle->namesMode, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            namesModeSelected();
    });
    connect(cycle->sensitivityMode, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            sensitivityModeSelected();
    });
    // The field labels speak the window's language in either mode.
    connect(&language, &WindowLanguage::changed, this, [this] { setCaptions(selectedMode()); });
    // A language kept from the last run was set before the tab was built; in English the
    // labels stay as they were laid out.
    if (!(language.current() == Language::english()))
        setCaptions(selectedMode());
}

void CycleCommands::generate() {
    if (refuseUnknownKeys({m_cycle->nextKey, m_cycle->previousKey}, m_dialogs))
        return;
    const Result<QStringList, CycleRefusal> result = generateCycleAliases(readInputs());
    if (result.ok())
        appendLines(m_script, result.value());
    showMessage(cycleMessage(result));
}

void CycleCommands::enableNextField(int number) {
    if (number < 1 || number >= CycleFieldCount)
        return;
    m_cycle->fields[number]->setEnabled(nextCycleFieldEnabled(m_cycle->fields[number - 1]->text()));
}

void CycleCommands::namesModeSelected() {
    setCaptions(CycleMode::Names);
}

void CycleCommands::sensitivityModeSelected() {
    setCaptions(CycleMode::Sensitivity);
}

CycleMode CycleCommands::selectedMode() const {
    if (m_cycle->namesMode->isChecked())
        return CycleMode::Names;
    if (m_cycle->sensitivityMode->isChecked())
        return CycleMode::Sensitivity;
    return CycleMode::None;
}

CycleInputs CycleCommands::readInputs() const {
    CycleInputs inputs;
    inputs.mode = selectedMode();
    for (int i = 0; i < CycleFieldCount; ++i) {
        inputs.values[i] = m_cycle->fields[i]->text();
        inputs.enabled[i] = m_cycle->fields[i]->isEnabledTo(m_cycle);
    }
    inputs.fwdKey = m_cycle->nextKey->keyValue();
    inputs.bwdKey = m_cycle->previousKey->keyValue();
    return inputs;
}

void CycleCommands::setCaptions(CycleMode mode) {
    m_cycle->heading->setText(cycleHeading(mode));
    const QStringList labels = cycleFieldLabels(mode);
    for (int i = 0; i < CycleFieldCount; ++i)
        m_cycle->fieldLabels[i]->setText(labels[i]);
}

void CycleCommands::showMessage(const QString &text) {
    if (m_dialogs)
        m_dialogs->showMessage(m_cycle->window(), text);
}

} // namespace quorbind
