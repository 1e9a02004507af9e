#pragma once

// Script text for the benchmarks: generated config text repeated to the wanted size, with
// Cyrillic chat and name lines, as a player's big merged script would look.
#include "builder/configbuilder.h"
#include "model/keynames.h"
#include "tools/chatbind.h"

#include <QString>

using namespace Qt::StringLiterals;

inline QString benchScriptText(qsizetype minimumCharacters) {
    using namespace quorbind;
    Settings settings;
    const QStringList &keys = KeyNames();
    qsizetype next = 0;
    for (const Action action : allActions())
        settings.keys.insert(action, keys.at(next++ % keys.size()));
    for (const InfoOptionInfo &option : InfoOptions)
        settings.ticked.insert(option.id);
    settings.sensitivityTenths = 25;
    settings.playerName = u"Игрок Первый"_s;
    QString block = buildConfig(settings).join(u'\n') + u'\n';
    // Chat binds as players write them by hand; the chat tool refuses the first one, whose words
    // the game would drop.
    block += u"bind \"F5\" \"say_team Прикрой меня, иду на точку А\"\n"_s;
    block += *chatBind(u"- Всем удачи!"_s, u"F6"_s, false) + u'\n';

    QString text;
    text.reserve(minimumCharacters + block.size());
    while (text.size() < minimumCharacters)
        text += block;
    return text;
}
