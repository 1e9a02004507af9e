#include "ui/widgets/standardbuttons.h"
#include "ui/widgets/icons.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

namespace quorbind {
namespace {

const char *const KindProperty = "buttonKind";

struct KindInfo {
    ButtonKind kind;
    QStyle::StandardPixmap glyph;
    QStyle::StandardPixmap fallbackGlyph; // for styles that draw no glyph of the kind
    const char16_t *caption;
    KeyRole role;
};

// The kinds, with the glyph, the caption a button of the kind has unless it stores its own,
// and the key the kind answers to.
constexpr KindInfo Kinds[] = {
    {ButtonKind::None, QStyle::SP_CustomBase, QStyle::SP_CustomBase, u"", KeyRole::None},
    {ButtonKind::Close, QStyle::SP_DialogCloseButton, QStyle::SP_TitleBarCloseButton, u"&Close",
     KeyRole::None},
    {ButtonKind::OK, QStyle::SP_DialogOkButton, QStyle::SP_DialogApplyButton, u"OK",
     KeyRole::Default},
    {ButtonKind::Yes, QStyle::SP_DialogYesButton, QStyle::SP_DialogOkButton, u"&Yes",
     KeyRole::Default},
    {ButtonKind::Cancel, QStyle::SP_DialogCancelButton, QStyle::SP_DialogNoButton, u"Cancel",
     KeyRole::Cancel},
    {ButtonKind::Abort, QStyle::SP_DialogAbortButton, QStyle::SP_BrowserStop, u"Abort",
     KeyRole::None},
    {ButtonKind::All, QStyle::SP_DialogYesToAllButton, QStyle::SP_DialogApplyButton, u"&All",
     KeyRole::None},
};

const KindInfo &info(ButtonKind kind) {
    return Kinds[static_cast<int>(kind)];
}

} // namespace

QPushButton *makeStandardButton(QWidget *parent, const QString &objectName, ButtonKind kind,
                                const QString &caption) {
    const KindInfo &kindInfo = info(kind);
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setText(caption.isEmpty() ? QString::fromUtf16(kindInfo.caption) : caption);
    button->setProperty(KindProperty, static_cast<int>(kind));
    if (kind != ButtonKind::None) {
        QIcon glyph = standardIcon(kindInfo.glyph);
        if (glyph.isNull())
            glyph = standardIcon(kindInfo.fallbackGlyph);
        button->setIcon(glyph);
    }
    // Enter on a focused button presses that button, as in a dialog.
    button->setAutoDefault(true);
    if (kind == ButtonKind::Close) {
        QObject::connect(button, &QPushButton::clicked, button,
                         [button] { button->window()->close(); });
    }
    return button;
}

ButtonKind buttonKind(const QAbstractButton *button) {
    const QVariant kind = button->property(KindProperty);
    return kind.isValid() ? static_cast<ButtonKind>(kind.toInt()) : ButtonKind::None;
}

KeyRole keyRole(ButtonKind kind) {
    return info(kind).role;
}

QPushButton *firstButtonWithRole(QWidget *window, KeyRole role) {
    // findChildren walks the controls depth first in creation order, which is the window's
    // order of controls.
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (keyRole(buttonKind(button)) == role && button->isVisibleTo(window) &&
            button->isEnabled())
            return button;
    }
    return nullptr;
}

} // namespace quorbind
