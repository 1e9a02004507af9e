#pragma once

namespace quorbind {

class FormControls;

// "Clear all": no picker holds a key, no info box is ticked and the name is empty (the form
// takes empty settings, but the sensitivity stays as it is), and the other inputs are emptied
// as clearOtherInputs empties them. Text areas, cycle mode, captions, language and the shown
// tab stay as they are.
void clearAll(FormControls &controls);

// The inputs outside the settings, emptied as "Clear all" empties them, tab by tab: pickers lose
// their selection, fields are emptied (so the cycle fields' handlers disable N2..N12 again) and
// boxes are unticked.
void clearOtherInputs(const FormControls &controls);

} // namespace quorbind
