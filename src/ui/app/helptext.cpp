/*
 * Holds the help window's whole text as one English source string marked for translation in the
 * "Help" context, and hands it back in the language of whatever translation is installed, cut into
 * lines. The marker only registers the string for the translation tools; the lookup itself runs
 * each time helpText is called, so a translation installed after start shows on the next call.
 */
#include "ui/app/helptext.h"

#include <QCoreApplication>

namespace quorbind {

// The help in English, as the source says it, line for line: the translations give it in
// their languages with the same headings, indents and rules.
static const char *const HelpSource = QT_TRANSLATE_NOOP(
    "Help", "Help in English \n"
            "\n"
            "1. tab \"Main controls\"\n"
            "  \"Binding\" keys to choosing weapons/using menus\n"
            "    Setting the keys for moving and shooting\n"
            "\n"
            "2. tab \"General controls\"\n"
            "    It holds the settings of the keys special to\n"
            "    Counter-Strike, and of the keys for using weapons.\n"
            "    Here you can also set the sensitivity of your\n"
            "    beloved rodent and your \"handle\". There is also\n"
            "    a key that cancels reloading. It helps when\n"
            "    you have started reloading a half-empty magazine and run into\n"
            "    a nasty enemy at that very moment.\n"
            "\n"
            "3&4. tabs \"Weapons\"\n"
            "    Here you can bind any weapon to any\n"
            "    key. You can also switch off the annoying auto help\n"
            "    and the mission objective. And the nasty (in my view) VGUI''ish\n"
            "    menus, made for lamers who just cannot\n"
            "    remember where each weapon is and buy it\n"
            "    looking at the pictures.\n"
            "\n"
            "5. tab \"Config\"\n"
            "    This is where the config text appears when you press \"Create\"\n"
            "    (Compile). Here you can also edit an existing\n"
            "    config. The \"Insert alias\" button inserts the short aliases.\n"
            "\n"
            "6. tab \"Aliases\"\n"
            "    Here you can make any script that buys weapons and equip-\n"
            "    ment (buy the whole shop if you like :)) and bind it to a key. All you\n"
            "    have picked shows up in the box below.\n"
            "\n"
            "7. tab \"Cycle aliases\"\n"
            "    Here you can make a cycling alias for names\n"
            "    or \"sensitivity\" (for the slow ones: make the alias,\n"
            "    pick a key, put it in the config, start Counter-Strike, exec\n"
            "    the config, and every press of the chosen key changes your nickname\n"
            "    or sensitivity).\n"
            "\n"
            "8. tab \"Chat & other\"\n"
            "    Here you can set the keys for talking with the other\n"
            "    players through the \"pager\" (text chat) or by voice.\n"
            "--------------------------------------------------------------------------------------"
            "---------------------------------------\n"
            "  The \"Language\" button changes the language\n"
            "\n"
            "  That''s all, folks!!!\n"
            "______________________________________________________________\n"
            "Updates: http://quorbind.example.org   Write to: dalvorenk@quorbind.example.org");

// Looks the string up by its context and exact source text, so any change to the English, even one
// space, leaves older translations unmatched and the English comes back until they are redone;
// with no matching translator the English is returned as it stands.
QStringList helpText() {
    // Splitting on the newline keeps blank lines as empty entries: "heading\n\nnext" gives three
    // entries, the middle one empty. The source has no newline after its last line, so no empty
    // entry ends the list. HelpWindow::showHelpText joins the entries back with newlines.
    return QCoreApplication::translate("Help", HelpSource).split(u'\n');
}

} // namespace quorbind
