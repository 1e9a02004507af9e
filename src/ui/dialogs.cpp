/*
 * Supplies the program's title, which message and error boxes show as their caption.
 */
#include "ui/dialogs.h"

namespace quorbind {

QString programTitle() {
    return u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_qs;
}

} // namespace quorbind
