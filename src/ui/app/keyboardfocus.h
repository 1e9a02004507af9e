#pragma once

class QTabWidget;
class QWidget;

namespace quorbind {

// Puts the focus on the first key picker of the tab in front, or on that tab's first control
// when it has no picker, so that the first Enter of a new window runs no command it did not
// mean.
void focusFirstControl(QTabWidget *pages);

// Tab and Shift+Tab move on from every script area below root instead of typing a tab: a tab
// character means nothing to the game's console, which reads it as a blank.
void letTabLeaveTextAreas(QWidget *root);

} // namespace quorbind
