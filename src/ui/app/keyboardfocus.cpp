/*
 * Places the keyboard on the tab in front and makes script areas pass Tab on; both act only on
 * widgets that exist at the time of the call.
 */
#include "ui/app/keyboardfocus.h"

#include "ui/form/keypicker.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace quorbind {

void focusFirstControl(QTabWidget *pages) {
    QWidget *page = pages->currentWidget();
    if (!page)
        return;
    QWidget *first = nullptr;
    // The focus chain gives the order the player meets the controls in with Tab.
    for (QWidget *widget = page->nextInFocusChain(); widget && widget != page;
         widget = widget->nextInFocusChain()) {
        // The focus chain runs through the whole window before it returns to the page, so widgets
        // outside the page, and those that cannot take the focus now, are skipped.
        if (!page->isAncestorOf(widget) || widget->focusPolicy() == Qt::NoFocus ||
            !widget->isVisibleTo(page) || !widget->isEnabled())
            continue;
        // A picker ends the walk at once; any other control is only the fallback.
        if (qobject_cast<KeyPicker *>(widget)) {
            first = widget;
            break;
        }
        if (!first)
            first = widget;
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void letTabLeaveTextAreas(QWidget *root) {
    const auto areas = root->findChildren<QPlainTextEdit *>();
    for (QPlainTextEdit *area : areas)
        area->setTabChangesFocus(true);
}

} // namespace quorbind
