#include "ui/app/aboutwindow.h"

#include "ui/app/header.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/pictures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr QSize PictureSize(241, 217);

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(u"AboutBox"_s);
    setWindowTitle(u"About"_s);
    setWindowIcon(programIcon());
    setFont(windowFont());
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(445, 370);
    // Placed here, in the centre of the screen, the box counts as placed: a dialog without a
    // place would be centred over the active window at every showing instead of coming back
    // where the user left it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    pictureFrame = new QFrame(this);
    pictureFrame->setObjectName(u"Panel1"_s);
    pictureFrame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    pictureFrame->setGeometry(22, 10, 401, 249);
    auto *bevel = new QFrame(pictureFrame);
    bevel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    bevel->setGeometry(2, 2, 397, 245);
    pictureLabel = new QLabel(pictureFrame);
    pictureLabel->setObjectName(u"Image1"_s);
    pictureLabel->setGeometry((401 - PictureSize.width()) / 2, (249 - PictureSize.height()) / 2,
                              PictureSize.width(), PictureSize.height());

    creditLabel = makeLabel(this, u"Label1", u"Quorbind created by Old Dalvorenk (Oldie)");
    captions.add(Caption::AboutWindowTitle, this);
    captions.add(Caption::AboutCredit, creditLabel);
    creditLabel->setFont(scriptFont(10, false, true));
    creditLabel->setAlignment(Qt::AlignCenter);
    creditLabel->setGeometry(22, 270, 401, 36);

    versionLabel = makeLabel(this, u"Label3", u"Label3");
    versionLabel->setGeometry(12, 336, 160, 20);
    contactLabel = makeLabel(this, u"Label2", contactAddress());
    contactLabel->setGeometry(174, 336, 176, 20);

    okButton = new QPushButton(u"OK"_s, this);
    okButton->setObjectName(u"OKButton"_s);
    okButton->setGeometry(445 - 12 - 80, 370 - 12 - 27, 80, 27);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AboutWindow::close);
}

void AboutWindow::showEvent(QShowEvent *event) {
    if (pictureLabel->pixmap().isNull())
        pictureLabel->setPixmap(picture(pictures::About));
    QDialog::showEvent(event);
}

} // namespace quorbind
