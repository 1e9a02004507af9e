#include "ui/app/header.h"

#include "ui/form/gamechoice.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/pictures.h"

#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace quorbind {

const char16_t *contactAddress() {
    return u"dalvorenk@quorbind.example.org";
}

Header makeHeader(QWidget *parent, int width) {
    auto *header = new QWidget(parent);
    header->setObjectName(u"Header"_s);
    header->resize(width, 88);
    // A dark strip, so that the yellow title stands out.
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, QColor(24, 32, 72));
    palette.setColor(QPalette::WindowText, QColor(200, 210, 240));
    header->setPalette(palette);
    header->setAutoFillBackground(true);
    QLabel *icon = makePicture(header, u"Image2", pictures::HeaderIcon);
    icon->move(8, 8);
    QLabel *title = makeHeading(header, u"Label84", u"Quorbind for ", QColor(0xe8, 0xc8, 0x00), 16);
    title->adjustSize();
    QLabel *logo = makePicture(header, u"Image3", pictures::HeaderLogo);
    const int logoLeft = width - 8 - logo->width();
    logo->move(logoLeft, 8);
    title->move(logoLeft - title->width() - 6, 8 + (logo->height() - title->height()) / 2);
    QLabel *contact = makeLabel(header, u"Label74", contactAddress());
    contact->adjustSize();
    const int underLogo = 8 + logo->height() + 4;
    contact->move(logoLeft + logo->width() - contact->width(), underLogo);
    QLabel *game = makeLabel(header, u"LabelGame", u"");
    game->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned under the title, from the icon's right edge on.
    const int left = icon->x() + icon->width() + 8;
    game->setGeometry(left, underLogo, title->x() + title->width() - left, contact->height());
    Header made{header, game};
    showGame(made, DefaultGameVersion);
    return made;
}

void showGame(const Header &header, GameVersion version) {
    header.game->setText(gameName(version));
}

} // namespace quorbind
