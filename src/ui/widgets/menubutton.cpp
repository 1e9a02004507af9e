#include "ui/widgets/menubutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace quorbind {

MenuButton::MenuButton(QWidget *parent) : QToolButton(parent) {
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
}

int MenuButton::arrowRoom() const {
    return style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this) + 2;
}

QSize MenuButton::sizeHint() const {
    return QToolButton::sizeHint() + QSize(arrowRoom(), 0);
}

void MenuButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The frame over the whole button, without the style's own arrow.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    const QString text = option.text;
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // The text in the room left of the arrow, then the arrow at the right.
    const int room = arrowRoom();
    const QRect whole = option.rect;
    option.text = text;
    option.rect = whole.adjusted(0, 0, -room, 0);
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(whole.right() - room, whole.top(), room - 2, whole.height());
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

} // namespace quorbind
