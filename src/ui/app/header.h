#pragma once

class QWidget;

namespace quorbind {

// The strip above the tabs: icon, the "Quorbind for " title, the logo and the contact label.
QWidget *makeHeader(QWidget *parent, int width);

// The author's contact address, on the header and in the About window.
const char16_t *contactAddress();

} // namespace quorbind
