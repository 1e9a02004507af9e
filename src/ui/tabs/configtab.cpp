#include "ui/tabs/configtab.h"

#include "ui/widgets/fonts.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/standardbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr int ScriptWidth = 569;
constexpr int ScriptHeight = 329;
constexpr int ResultsHeight = 112;

} // namespace

ConfigTab::ConfigTab(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet5"_s);
    scriptArea = new QPlainTextEdit(this);
    scriptArea->setObjectName(u"CompileWnd"_s);
    scriptArea->setFixedSize(ScriptWidth, ScriptHeight);
    scriptArea->setFont(windowFont(12));
    scriptArea->setLineWrapMode(QPlainTextEdit::NoWrap);
    scriptArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scriptArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    createButton = makeStandardButton(this, u"bbCompile"_s, ButtonKind::OK, u"Create"_s);
    clearButton = makeStandardButton(this, u"bbClear"_s, ButtonKind::Cancel, u"Clear"_s);
    insertAliasButton = makeStandardButton(this, u"bbAlias"_s, ButtonKind::OK, u"Insert alias"_s);
    checkButton = new QPushButton(u"Check"_s, this);
    checkButton->setObjectName(u"bbCheck"_s);
    checkButton->setIcon(standardIcon(QStyle::SP_DialogApplyButton));

    readButton = new QPushButton(u"Read"_s, this);
    readButton->setObjectName(u"bbRead"_s);
    readButton->setIcon(standardIcon(QStyle::SP_ArrowBack));

    m_grid = new QGridLayout(this);
    m_grid->addWidget(scriptArea, 0, 0);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(createButton);
    buttons->addWidget(readButton);
    buttons->addWidget(clearButton);
    buttons->addWidget(checkButton);
    buttons->addStretch();
    m_grid->addLayout(buttons, 0, 1);
    auto *under = new QHBoxLayout;
    under->addWidget(makePicture(this, u"Image1", pictures::ConfigTab), 0, Qt::AlignTop);
    under->addStretch();
    under->addWidget(insertAliasButton, 0, Qt::AlignTop);
    m_grid->addLayout(under, 2, 0);
    m_grid->setRowStretch(3, 1);
    m_grid->setColumnStretch(2, 1);
    // Tab goes as the screen reads: the script, the buttons beside it from the top, then the
    // button under it.
    setTabOrder(scriptArea, createButton);
    setTabOrder(createButton, readButton);
    setTabOrder(readButton, clearButton);
    setTabOrder(clearButton, checkButton);
    setTabOrder(checkButton, insertAliasButton);
}

QTreeWidget *ConfigTab::checkResults() {
    if (m_checkResults)
        return m_checkResults;
    m_resultsPanel = new QWidget(this);
    auto *panel = new QVBoxLayout(m_resultsPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    m_checkResults = new QTreeWidget(m_resultsPanel);
    m_checkResults->setObjectName(u"CheckResults"_s);
    m_checkResults->setColumnCount(2);
    m_checkResults->setHeaderHidden(true);
    m_checkResults->setRootIsDecorated(false);
    m_checkResults->setUniformRowHeights(true);
    m_checkResults->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_detail = new QLabel(m_resultsPanel);
    m_detail->setObjectName(u"CheckDetail"_s);
    m_detail->setWordWrap(true);
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines: a finding longer than the list is wide reads whole here.
    const int detailHeight = 2 * m_detail->fontMetrics().lineSpacing() + 2;
    m_detail->setFixedSize(ScriptWidth, detailHeight);
    m_checkResults->setFixedSize(ScriptWidth, ResultsHeight - detailHeight - panel->spacing());
    panel->addWidget(m_checkResults);
    panel->addWidget(m_detail);
    connect(m_checkResults, &QTreeWidget::currentItemChanged, this, &ConfigTab::showDetail);
    connect(m_checkResults->model(), &QAbstractItemModel::rowsInserted, this,
            &ConfigTab::showDetail);
    connect(m_checkResults->model(), &QAbstractItemModel::rowsRemoved, this,
            &ConfigTab::showDetail);
    connect(m_checkResults->model(), &QAbstractItemModel::modelReset, this, &ConfigTab::showDetail);
    m_checkResults->hide();
    m_resultsPanel->hide();
    // Under the script, in the row kept for it.
    m_grid->addWidget(m_resultsPanel, 1, 0);
    // The list is under the script, above the button under it.
    setTabOrder(checkButton, m_checkResults);
    return m_checkResults;
}

void ConfigTab::showCheckResults() {
    scriptArea->setFixedHeight(ScriptHeight - ResultsHeight - 6);
    checkResults()->show();
    m_resultsPanel->show();
}

ConfigTab::~ConfigTab() {
    // The list of findings dies with this tab's children, after this tab has stopped being a
    // ConfigTab; its model tells of the rows it drops then, which must not call back here.
    // A window closed before its first check has no list.
    if (!m_checkResults)
        return;
    m_checkResults->model()->disconnect(this);
    m_checkResults->disconnect(this);
}

void ConfigTab::showDetail() {
    const QTreeWidgetItem *item = m_checkResults->currentItem();
    if (!item)
        item = m_checkResults->topLevelItem(0);
    const QString text = item ? item->text(1) : QString();
    if (m_detail->text() != text)
        m_detail->setText(text);
}

void ConfigTab::hideCheckResults() {
    if (!m_checkResults)
        return;
    m_checkResults->clear();
    m_checkResults->hide();
    m_resultsPanel->hide();
    scriptArea->setFixedHeight(ScriptHeight);
}

} // namespace quorbind
