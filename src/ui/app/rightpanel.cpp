#include "ui/app/rightpanel.h"
#include "model/versiontext.h"

#include "ui/widgets/fonts.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/standardbuttons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {

RightPanel::RightPanel(QWidget *parent) : QFrame(parent) {
    setObjectName(u"RightPanel"_s);
    setFrameStyle(QFrame::NoFrame);
    languageButton = makeStandardButton(this, u"bbLang"_s, ButtonKind::None, u"Language"_s);
    exitButton = makeStandardButton(this, u"bbClose"_s, ButtonKind::Close);
    clearAllButton = makeStandardButton(this, u"BitBtn1"_s, ButtonKind::Cancel, u"Clear all"_s);
    aboutButton = new QPushButton(u"About"_s, this);
    aboutButton->setObjectName(u"Button1"_s);
    aboutButton->setAutoDefault(true);
    versionLabel = makeLabel(this, u"Label73", shortProgramVersion());
    versionLabel->setFont(scriptFont(12, true, false));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 8, 3, 8);
    column->setSpacing(8);
    for (QPushButton *button : {languageButton, exitButton, clearAllButton, aboutButton}) {
        button->setMinimumHeight(25);
        column->addWidget(button);
    }
    column->addStretch();
    column->addWidget(versionLabel, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    // Tab goes down the column as it stands.
    setTabOrder(languageButton, exitButton);
    setTabOrder(exitButton, clearAllButton);
    setTabOrder(clearAllButton, aboutButton);
}

} // namespace quorbind
