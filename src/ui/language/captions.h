#pragma once

#include <QString>

class QWidget;

namespace quorbind {

// Sets a caption written in caption notation ("&" marks the Alt letter, "&&" is one
// ampersand) on a label, a button, a check box, a radio button or a group box, so that each
// kind shows it the same way. A label has no Alt letter of its own, so it gets the shown text.
void setCaption(QWidget *control, const QString &caption);

// The text a caption shows: "Jump && duck " -> "Jump & duck ", "&Close" -> "Close".
QString shownCaption(const QString &caption);

} // namespace quorbind
