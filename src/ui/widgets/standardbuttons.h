#pragma once

#include <QString>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace quorbind {

// The standard kinds of button: each brings the style's glyph for it and, for some, a role
// for the Enter or Esc key in its window.
enum class ButtonKind { None, Close, OK, Yes, Cancel, Abort, All };

enum class KeyRole { None, Default, Cancel };

// A push button of the given kind. An empty caption takes the kind's own ("&Close" for a
// close button). A close button closes its window and has no handler of its own.
QPushButton *makeStandardButton(QWidget *parent, const QString &objectName, ButtonKind kind,
                                const QString &caption = {});

ButtonKind buttonKind(const QAbstractButton *button);
KeyRole keyRole(ButtonKind kind);

// The first button with that key role, in the window's order of controls, that the user can
// see and press; null when there is none.
QPushButton *firstButtonWithRole(QWidget *window, KeyRole role);

} // namespace quorbind
