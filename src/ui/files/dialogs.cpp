/*
 * Defines the program title that every message and error box shows in its caption.
 */
#include "ui/files/dialogs.h"

using namespace Qt::StringLiterals;

namespace quorbind {

QString programTitle() {
    return u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_s;
}

} // namespace quorbind
