#include "ui/commands/aliascommands.h"

#include "tools/buyalias.h"
#include "ui/commands/pickerrefusal.h"
#include "ui/files/dialogs.h"
#include "ui/form/keypicker.h"
#include "ui/language/toolrefusals.h"
#include "ui/tabs/aliasestab.h"
#include "ui/tabs/configtab.h"
#include "ui/widgets/textareas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorbind {

AliasCommands::AliasCommands(AliasesTab *aliases, ConfigTab *config, Dialogs *dialogs,
                             QObject *parent)
    : QObject(parent), m_aliases(aliases), m_config(config), m_dialogs(dialogs) {
    connect(aliases->generateButton, &QPushButton::clicked, this, &AliasCommands::generateBind);
    connect(aliases->clearFieldButton, &QPushButton::clicked, this, &AliasCommands::clearAliasArea);
    connect(config->insertAliasButton, &QPushButton::clicked, this,
            &AliasCommands::insertMenuAliases);
}

void AliasCommands::generateBind() {
    const AliasesTab &tab = *m_aliases;
    if (refuseUnknownKeys(tab.findChildren<KeyPicker *>(), m_dialogs))
        return;
    // The option lists are read by position: their entry texts are only for the eye.
    BuyAliasInputs inputs;
    inputs.name = tab.aliasName->text();
    inputs.primaryWeapon = tab.primaryWeapon->currentIndex();
    inputs.secondaryWeapon = tab.secondaryWeapon->currentIndex();
    inputs.primaryClips = tab.primaryClips->currentIndex();
    inputs.secondaryClips = tab.secondaryClips->currentIndex();
    inputs.armor = tab.armor->currentIndex();
    inputs.flashbangs = tab.flashbangs->currentIndex();
    inputs.he = tab.heGrenade->isChecked();
    inputs.smoke = tab.smokeGrenade->isChecked();
    inputs.defusalKit = tab.defusalKit->isChecked();
    inputs.nightVision = tab.nightVision->isChecked();
    inputs.key = tab.aliasKey->keyValue();
    if (const Result<QStringList, BuyAliasRefusal> lines = generateBuyAlias(inputs); lines.ok())
        appendLines(tab.aliasArea, lines.value());
    else if (m_dialogs)
        m_dialogs->showMessage(tab.window(), buyAliasRefusalMessage(lines.reason()));
}

void AliasCommands::clearAliasArea() {
    m_aliases->aliasArea->clear();
}

void AliasCommands::insertMenuAliases() {
    appendLines(m_config->scriptArea, InsertAliasLines());
}

} // namespace quorbind
