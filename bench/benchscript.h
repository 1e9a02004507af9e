#pragma once

// Script text for the benchmarks: generated config text repeated to the wanted size, with
// Cyrillic chat and name lines, as a player's big merged script would look.
#include "builder/configbuilder.h"
#include "model/keynames.h"
#include "tools/chatbind.h"

#include <QString>

inline QString benchScriptText(qsizetype minimumCharacters) {
    using namespace quorbind;
    Settings settings;
    const QStringList &keys = KeyNames();
    qsizetype next = 0;
    for (const QString &picker : KeyPickerNames())
        settings.keys.insert(picker, keys.at(next++ % keys.size()));
    settings.ticked = {u"cbHelp"_qs, u"cbLeftH"_qs, u"cbMission"_qs, u"cbVGUI"_qs, u"cbCross"_qs};
    settings.sensitivityTenths = 25;
    settings.playerName = u"Игрок Первый"_qs;
    QString block = buildConfig(settings).join(u'\n') + u'\n';
    // Chat binds as players write them by hand; the chat tool refuses the first one, whose words
    // the game would drop.
    block += u"bind \"F5\" \"say_team Прикрой меня, иду на точку А\"\n"_qs;
    block += *chatBind(u"- Всем удачи!"_qs, u"F6"_qs, false) + u'\n';

    QString text;
    text.reserve(minimumCharacters + block.size());
    while (text.size() < minimumCharacters)
        text += block;
    return text;
}
