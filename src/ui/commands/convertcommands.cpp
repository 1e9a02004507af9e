/*
 * Converts the script area's text from the form's game version to one the user picks, and turns
 * the conversion report into sentences. convert asks for the target version and runs convertScript
 * on the area's UTF-8 bytes under a wait cursor. A refusal is shown as an error; an unproven key
 * or an unsold item first asks the user to confirm. The new text then replaces the old as one
 * edit, the version change goes through the form's undo, and the report fills the config tab's
 * check-results tree. reportRows feeds both that tree and conversionReportLines, so both list the
 * same rows in the same order.
 */
#include "ui/commands/convertcommands.h"

#include "console/converting/conversion.h"
#include "ui/files/dialogs.h"
#include "ui/form/formcontrols.h"
#include "ui/form/formundo.h"
#include "ui/form/gamechoice.h"
#include "ui/tabs/configtab.h"
#include "ui/widgets/textareas.h"
#include "wording/buywording.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Uses the "ConvertCommands" context, the same one the QT_TRANSLATE_NOOP markers below are filed
// under, so their translations are found.
QString words(const char *text) {
    return QCoreApplication::translate("ConvertCommands", text);
}

QString keyLine(const KeyProof &key) {
    QStringList teams;
    for (const Team team : BothTeams) {
        const QString before = keyBuysText(key.before, team);
        const QString after = keyBuysText(key.after, team);
        // The arrow part appears only when the buys change: unchanged buys read "Team: X", changed
        // ones read "Team: X → Y".
        teams << teamName(team) + u": "_s + before +
                     (after != before ? u" → "_s + after : QString());
    }
    return words(QT_TRANSLATE_NOOP("ConvertCommands", "Key %1: %2. %3"))
        .arg(key.key, keyVerdictText(key.verdict), teams.join(u"; "_s));
}

QString unsoldLine(const UnsoldItem &item, GameVersion to) {
    // An Item names the item itself; any other kind names its purchase list instead.
    const QString what =
        item.kind == PurchaseEvent::Kind::Item ? itemName(item.item) : purchaseListText(item.kind);
    return words(QT_TRANSLATE_NOOP("ConvertCommands", "%1 does not sell %2 (%3); %4."))
        .arg(gameName(to), what, item.command, unsoldHandlingText(item.handling));
}

// Each line of the report with the script's line it is about (0 for none).
QList<std::pair<int, QString>> reportRows(const ConversionReport &report) {
    QList<std::pair<int, QString>> rows;
    rows << std::pair{
        0, words(QT_TRANSLATE_NOOP("ConvertCommands", "From %1 to %2: %3 lines rewritten."))
               .arg(gameName(report.from), gameName(report.to))
               .arg(report.changedLines.size())};
    for (const KeyProof &key : report.keys)
        rows << std::pair{key.line, keyLine(key)};
    for (const UnsoldItem &item : report.unsold)
        rows << std::pair{item.line, unsoldLine(item, report.to)};
    return rows;
}

} // namespace

QStringList conversionReportLines(const ConversionReport &report) {
    QStringList lines;
    for (const auto &[line, text] : reportRows(report))
        lines
            << (line > 0
                    ? words(QT_TRANSLATE_NOOP("ConvertCommands", "Line %1: %2")).arg(line).arg(text)
                    : text);
    return lines;
}

ConvertCommands::ConvertCommands(Sources sources, QAction *menuItem, QObject *parent)
    : QObject(parent), m_sources(sources), m_menuItem(menuItem) {
    connect(m_menuItem, &QAction::triggered, this, &ConvertCommands::convert);
    writeCaptions();
}

void ConvertCommands::writeCaptions() {
    m_menuItem->setText(tr("Con&vert to game version…"));
}

void ConvertCommands::convert() {
    Dialogs *dialogs = m_sources.dialogs;
    GameChoice *game = m_sources.form.game;
    // Without dialogs or a game choice no version can be picked, so nothing is converted.
    if (!dialogs || !game)
        return;
    QWidget *window = m_sources.config.window();
    const GameVersion from = game->version();
    QStringList names;
    for (const GameVersionInfo &info : GameVersions)
        names << gameName(info.id);
    const int chosen =
        dialogs->chooseItem(window, tr("Convert the script from %1 to:").arg(gameName(from)), names,
                            static_cast<int>(from));
    // A negative result or one past the list ends the command with nothing changed.
    if (chosen < 0 || chosen >= names.size())
        return;
    const GameVersion to = GameVersions[size_t(chosen)].id;
    QPlainTextEdit *area = m_sources.config.scriptArea;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<ConvertedScript, ConversionRefusal> converted =
        convertScript(exactText(area).toUtf8(), from, to);
    QApplication::restoreOverrideCursor();
    if (!converted.ok()) {
        dialogs->showError(window, conversionRefusalText(converted.reason()));
        return;
    }
    const ConversionReport &report = converted.value().report;
    // A proven report with nothing unsold converts without a question.
    if (!report.proven() || !report.unsold.isEmpty()) {
        const QString question =
            conversionReportLines(report).join(u'\n') + u"\n\n"_s +
            (report.proven() ? tr("Convert the script all the same?")
                             : tr("A key would buy something else. Convert the script all the "
                                  "same?"));
        if (!dialogs->confirm(window, question, tr("Convert")))
            return;
    }
    // One edit: the area's undo gives the old text back.
    const QString text = QString::fromUtf8(converted.value().bytes);
    // Identical text is not reinserted, so no empty undo step appears; the edit block makes
    // select-and-insert one undo step.
    if (text != exactText(area)) {
        QTextCursor cursor(area->document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        cursor.endEditBlock();
    }
    // The version changes as its own form-undo step, and only when it differs.
    if (to != from)
        m_sources.undo.run(QT_TRANSLATE_NOOP("FormUndo", "Game version"),
                           [game, to] { game->setVersion(to); });
    m_sources.pages.setCurrentWidget(&m_sources.config);
    QTreeWidget *results = m_sources.config.checkResults();
    results->clear();
    QList<QTreeWidgetItem *> rows;
    for (const auto &[line, sentence] : reportRows(report)) {
        auto *row = new QTreeWidgetItem({line > 0 ? QString::number(line) : QString(), sentence});
        row->setToolTip(1, sentence);
        // Only rows tied to a script line carry it as user data; the summary row carries none.
        if (line > 0)
            row->setData(0, Qt::UserRole, line);
        rows << row;
    }
    results->addTopLevelItems(rows);
    m_sources.config.showCheckResults();
}

} // namespace quorbind
