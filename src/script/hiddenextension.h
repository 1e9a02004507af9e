#pragma once

#include <QString>

namespace quorbind {

// Windows hides a file's last extension by default, and Notepad adds ".txt" to the name typed
// unless "All files" is chosen: a script saved there as "autoexec.cfg" is "autoexec.cfg.txt"
// on disk, shows as "autoexec.cfg", and the game never runs it (it looks for autoexec.cfg).
//
// For a file name (or path) that is a script's name with such an extension after it, the
// script's name the player meant ("autoexec.cfg" for ".../autoexec.cfg.txt"); empty for any
// other name. Script extensions: .cfg, .cs and .rc; hidden ones: .txt; either in any case.
QString scriptNameBehindHiddenExtension(const QString &fileName);

} // namespace quorbind
