#pragma once

#include "model/gameversion.h"

class QLabel;
class QWidget;

namespace quorbind {

// The strip above the tabs: icon, the "Quorbind for " title, the logo, the contact label and,
// under the title, the game the form is for (LabelGame).
struct Header {
    QWidget *strip = nullptr;
    QLabel *game = nullptr;
};
Header makeHeader(QWidget *parent, int width);

// Names the game on the header, right-aligned under the title.
void showGame(const Header &header, GameVersion version);

// The author's contact address, on the header and in the About window.
const char16_t *contactAddress();

} // namespace quorbind
