#include "ui/commands/checkcommands.h"

#include "console/checking/scriptcheck.h"
#include "ui/tabs/configtab.h"
#include "ui/widgets/textareas.h"
#include "wording/findingwording.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

QStyle::StandardPixmap severityIcon(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return QStyle::SP_MessageBoxCritical;
    case Severity::Warning:
        return QStyle::SP_MessageBoxWarning;
    case Severity::Note:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

CheckCommands::CheckCommands(ConfigTab *tab, QObject *parent) : QObject(parent), m_tab(tab) {
    connect(m_tab->checkButton, &QPushButton::clicked, this, &CheckCommands::runCheck);
    connect(m_tab->checkResults(), &QTreeWidget::itemActivated, this, &CheckCommands::goToFinding);
}

void CheckCommands::runCheck() {
    if (m_mayCheck && !m_mayCheck())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_findings = checkScript(exactText(m_tab->scriptArea));
    QApplication::restoreOverrideCursor();
    m_checked = true;
    showFindings();
    m_tab->showCheckResults();
}

void CheckCommands::rewordFindings() {
    if (m_checked)
        showFindings();
}

void CheckCommands::forgetFindings() {
    m_checked = false;
    m_findings.clear();
    m_tab->hideCheckResults();
}

void CheckCommands::showFindings() {
    QTreeWidget *results = m_tab->checkResults();
    results->clear();
    QList<QTreeWidgetItem *> rows;
    for (const Finding &finding : std::as_const(m_findings)) {
        const QString sentence = findingSentence(finding);
        auto *row = new QTreeWidgetItem({QString::number(finding.line), sentence});
        row->setIcon(0, results->style()->standardIcon(severityIcon(finding.severity)));
        row->setToolTip(0, severityWord(finding.severity));
        row->setToolTip(1, sentence);
        row->setData(0, Qt::UserRole, finding.line);
        rows << row;
    }
    if (rows.isEmpty())
        rows << new QTreeWidgetItem({QString(), tr("No problems found.")});
    results->addTopLevelItems(rows);
}

void CheckCommands::goToFinding(QTreeWidgetItem *item) {
    const int line = item->data(0, Qt::UserRole).toInt();
    if (line < 1)
        return;
    QPlainTextEdit *script = m_tab->scriptArea;
    const QTextBlock block = script->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    script->setTextCursor(QTextCursor(block));
    script->ensureCursorVisible();
    script->setFocus();
}

} // namespace quorbind
