#include "ui/commands/readcommands.h"

#include "console/settingsreader/configreader.h"
#include "ui/commands/clearall.h"
#include "ui/files/dialogs.h"
#include "ui/form/formcontrols.h"
#include "ui/form/formundo.h"
#include "ui/form/gamechoice.h"
#include "ui/language/language.h"
#include "ui/tabs/configtab.h"
#include "ui/tabs/cycletab.h"
#include "ui/widgets/textareas.h"
#include "wording/buywording.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// An action's caption as a sentence quotes it: one ampersand, no blanks around it.
QString actionName(Action action, const WindowLanguage &language) {
    const ActionCaption &caption = actionInfo(action).caption;
    QString text = language.sentenceCaption(ActionCaption::Context, caption.label);
    if (caption.label2)
        text = text.trimmed() + u' ' +
               language.sentenceCaption(ActionCaption::Context, caption.label2);
    return text.replace(u"&&"_s, u"&"_s).trimmed();
}

} // namespace

QString readProblemSentence(const ReadProblem &problem, const WindowLanguage &language) {
    using Reason = ReadProblem::Reason;
    const QString action = actionName(problem.action, language);
    switch (problem.reason) {
    case Reason::KeyNotOffered:
        return QCoreApplication::translate("ReadCommands",
                                           "Key %1 does \"%2\", but no key list offers %1.")
            .arg(problem.key, action);
    case Reason::UnknownBinding:
        return QCoreApplication::translate(
                   "ReadCommands", "Key %1 runs \"%2\", which is none of the form's actions.")
            .arg(problem.key, problem.text);
    case Reason::UnknownPurchase:
        return QCoreApplication::translate(
                   "ReadCommands", "Key %1 buys with \"%2\", which picks no item of the buy menus.")
            .arg(problem.key, problem.text);
    case Reason::ActionOnTwoKeys:
        return QCoreApplication::translate("ReadCommands",
                                           "Key %1 also does \"%2\", which is already on key %3.")
            .arg(problem.key, action, problem.otherKey);
    case Reason::KeyBoundAgain:
        return QCoreApplication::translate(
                   "ReadCommands", "Key %1 is bound more than once; the last bind wins: \"%2\".")
            .arg(problem.key, problem.text);
    case Reason::SensitivityRange:
        return QCoreApplication::translate("ReadCommands",
                                           "Sensitivity \"%1\" is no number from 0 to 30.")
            .arg(problem.text);
    case Reason::SensitivityStep:
        return QCoreApplication::translate(
                   "ReadCommands",
                   "Sensitivity %1 is finer than steps of 0.1; the nearest step is set.")
            .arg(problem.text);
    case Reason::OptionValue:
        return QCoreApplication::translate("ReadCommands", "\"%1\": the value is neither 1 nor 0.")
            .arg(problem.text);
    }
    return problem.text;
}

QString readSummary(int settingsRead, int notUnderstood) {
    return QCoreApplication::translate("ReadCommands", "%1 settings read, %2 lines not understood")
        .arg(settingsRead)
        .arg(notUnderstood);
}

QString otherVersionQuestion(GameVersion formVersion, const OtherVersion &other) {
    return QCoreApplication::translate(
               "ReadCommands",
               "The form is for %1, but the script is another version's:\n%2\n\nSwitch the "
               "form to %3 and read the script for it? Otherwise it is read for %1.")
        .arg(gameName(formVersion), otherVersionSentence(other), gameName(other.version));
}

ReadCommands::ReadCommands(Form form, QAction *menuItem, const WindowLanguage &language,
                           Dialogs *dialogs, QObject *parent)
    : QObject(parent), m_form(form), m_menuItem(menuItem), m_language(language),
      m_dialogs(dialogs) {
    m_menuItem->setShortcut(QKeySequence(u"Ctrl+R"_s));
    connect(m_menuItem, &QAction::triggered, this, &ReadCommands::readIntoForm);
    connect(m_form.config.readButton, &QPushButton::clicked, this, &ReadCommands::readIntoForm);
    connect(&m_language, &WindowLanguage::changed, this, &ReadCommands::writeCaptions);
    writeCaptions();
}

void ReadCommands::readIntoForm() {
    const QString text = exactText(m_form.config.scriptArea);
    const GameVersion formVersion =
        m_form.controls.game ? m_form.controls.game->version() : DefaultGameVersion;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReadSettings read = readSettingsFromScript(text, formVersion);
    QApplication::restoreOverrideCursor();
    if (read.otherVersion && m_dialogs &&
        m_dialogs->confirm(m_form.config.window(),
                           otherVersionQuestion(formVersion, *read.otherVersion),
                           tr("Switch to %1").arg(gameName(read.otherVersion->version)))) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        read = readSettingsFromScript(text, read.otherVersion->version);
        QApplication::restoreOverrideCursor();
    }
    // The form takes the version the script was read for, in the same undo step.
    applyToForm(read);
    m_form.pages.setCurrentWidget(&m_form.config);
    listResults(read);
}

void ReadCommands::applyToForm(const ReadSettings &read) {
    // One undo step takes the whole reading back.
    m_form.undo.run(QT_TRANSLATE_NOOP("FormUndo", "Read settings from script"),
                    [this, &read] { fillForm(read); });
}

void ReadCommands::fillForm(const ReadSettings &read) {
    Settings settings = read.settings;
    // A script that sets no sensitivity leaves the bar never moved.
    settings.sensitivityTenths = read.sensitivityTenths;
    applySettings(settings, m_form.controls);
    clearOtherInputs(m_form.controls);
    if (read.cycle) {
        CycleTab &cycle = m_form.cycle;
        (read.cycle->mode == CycleMode::Sensitivity ? cycle.sensitivityMode : cycle.namesMode)
            ->setChecked(true);
        // In field order: each field's text enables the next, as typing does.
        for (int n = 0; n < CycleFieldCount && n < cycle.fields.size(); ++n)
            if (read.cycle->enabled[size_t(n)])
                cycle.fields[n]->setText(read.cycle->values[size_t(n)]);
    }
}

void ReadCommands::listResults(const ReadSettings &read) {
    ConfigTab &tab = m_form.config;
    QTreeWidget *results = tab.checkResults();
    results->clear();
    QList<QTreeWidgetItem *> rows;
    rows << new QTreeWidgetItem(
        {QString(), readSummary(read.settingsRead, int(read.problems.size()))});
    for (const ReadProblem &problem : read.problems) {
        const QString sentence = readProblemSentence(problem, m_language);
        auto *row = new QTreeWidgetItem({QString::number(problem.line), sentence});
        row->setIcon(0, results->style()->standardIcon(QStyle::SP_MessageBoxWarning));
        row->setToolTip(1, sentence);
        row->setData(0, Qt::UserRole, problem.line);
        rows << row;
    }
    results->addTopLevelItems(rows);
    tab.showCheckResults();
}

void ReadCommands::writeCaptions() {
    m_menuItem->setText(tr("Read settings from script"));
}

} // namespace quorbind
