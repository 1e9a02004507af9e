<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Action</name>
    <message>
        <source>View scores</source>
        <translation>Счет</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Слот 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Слот 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Слот 3</translation>
    </message>
    <message>
        <source>Slot 4</source>
        <translation>Слот 4</translation>
    </message>
    <message>
        <source>Slot 5</source>
        <translation>Слот 5</translation>
    </message>
    <message>
        <source>Slot 6</source>
        <translation>Слот 6</translation>
    </message>
    <message>
        <source>Slot 7</source>
        <translation>Слот 7</translation>
    </message>
    <message>
        <source>Slot 8</source>
        <translation>Слот 8</translation>
    </message>
    <message>
        <source>Slot 9</source>
        <translation>Слот 9</translation>
    </message>
    <message>
        <source>Slot 10</source>
        <translation>Слот 10</translation>
    </message>
    <message>
        <source>Move forward </source>
        <translation>Идти вперед </translation>
    </message>
    <message>
        <source>Move Backward </source>
        <translation>Идти назад </translation>
    </message>
    <message>
        <source>Strafe Left </source>
        <translation>Идти влево </translation>
    </message>
    <message>
        <source>Strafe right </source>
        <translation>Идти вправо </translation>
    </message>
    <message>
        <source>Jump </source>
        <translation>Прыжок </translation>
    </message>
    <message>
        <source>Jump &amp;&amp; duck </source>
        <translation>Прыжок с присядом</translation>
    </message>
    <message>
        <source>Attack </source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Special Attack </source>
        <translation>Приближение</translation>
    </message>
    <message>
        <source>Cancel reload </source>
        <translation>Отмена перезарядки</translation>
    </message>
    <message>
        <source>Duck </source>
        <translation>Присесть</translation>
    </message>
    <message>
        <source>Buy menu</source>
        <translation>Меню покупки</translation>
    </message>
    <message>
        <source>Primary ammo</source>
        <translation>Автоматные</translation>
    </message>
    <message>
        <source>Secondary ammo</source>
        <translation>Пистолетные</translation>
    </message>
    <message>
        <source>Buy equipment</source>
        <translation>Снаряжение</translation>
    </message>
    <message>
        <source>Choose team</source>
        <translation>Выбор команды</translation>
    </message>
    <message>
        <source>Next weapon</source>
        <translation>Следующее оружие</translation>
    </message>
    <message>
        <source>Previous weapon</source>
        <translation>Предыдущее оружие</translation>
    </message>
    <message>
        <source>Last used weapon</source>
        <translation>Последнее оружие</translation>
    </message>
    <message>
        <source>Rifle - pistol</source>
        <translation>Винтовка &lt;-&gt;</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Пистолет</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Drop weapon</source>
        <translation>Выкинуть</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезарядка</translation>
    </message>
    <message>
        <source>Nightvision on/off</source>
        <translation>Включить очки</translation>
    </message>
    <message>
        <source>Say to all</source>
        <translation>Сказать всем</translation>
    </message>
    <message>
        <source>Say to teammates</source>
        <translation>Сказать своим</translation>
    </message>
    <message>
        <source>Use voice communication</source>
        <translation>Сказать по микрофону</translation>
    </message>
    <message>
        <source>Standard Radio Messages</source>
        <translation>Стандартные радиокоманды</translation>
    </message>
    <message>
        <source>Group Radio Messages</source>
        <translation>Групповые радиокоманды</translation>
    </message>
    <message>
        <source>Report Radio Messages</source>
        <translation>Отчетные радиокоманды</translation>
    </message>
    <message>
        <source>Activate in-game GUI</source>
        <translation>Показать GUI-меню</translation>
    </message>
    <message>
        <source>Mission briefing</source>
        <translation>Цель миссии</translation>
    </message>
    <message>
        <source>FlashLight on/off</source>
        <translation>Фонарик</translation>
    </message>
    <message>
        <source>Spray logo</source>
        <translation>Нарисовать</translation>
    </message>
    <message>
        <source>K&amp;&amp; M .45 Tactical </source>
        <translation>Ментовский </translation>
    </message>
    <message>
        <source>9X19mm Sidearm </source>
        <translation>Терроровский </translation>
    </message>
    <message>
        <source>Night Hawk .50C </source>
        <translation>Дезерт </translation>
    </message>
    <message>
        <source>228 Compact </source>
        <translation>Макаров </translation>
    </message>
    <message>
        <source>.40 Dual Elites </source>
        <translation>Беретты </translation>
    </message>
    <message>
        <source>ES Five-Seven </source>
        <translation>или 5-7 </translation>
    </message>
    <message>
        <source>Leone 12 Gauge Super </source>
        <translation>Шотган </translation>
    </message>
    <message>
        <source>Leone YG1265 Auto Shotgun </source>
        <translation>Автошотган </translation>
    </message>
    <message>
        <source>K&amp;&amp;M Sub-machinegun </source>
        <translation>мп5 (3-1) </translation>
    </message>
    <message>
        <source>Schmidt Machine Pistol </source>
        <translation>Ментовкий или </translation>
    </message>
    <message>
        <source>Ingram MAC-10 </source>
        <translation>терроровский узи </translation>
    </message>
    <message>
        <source>ES C90 </source>
        <translation>Трещетка </translation>
    </message>
    <message>
        <source>K&amp;&amp;M UMP45 </source>
        <translation>УМП 45 (3-5) </translation>
    </message>
    <message>
        <source>CV-47 </source>
        <translation>Калаш или </translation>
    </message>
    <message>
        <source>Maverick M4A1 Carbine </source>
        <translation>ментовка </translation>
    </message>
    <message>
        <source>Krieg 552 Commando </source>
        <translation>4-2 или </translation>
    </message>
    <message>
        <source>Bullpup </source>
        <translation>ауг </translation>
    </message>
    <message>
        <source>Schmidt Scout </source>
        <translation>Пукалка </translation>
    </message>
    <message>
        <source>Magnum Sniper Rifle </source>
        <translation>Слонобой </translation>
    </message>
    <message>
        <source>D3/AU-1 Semi-Auto Sniper Rifle </source>
        <translation>Ламерка терроровская </translation>
    </message>
    <message>
        <source>Krieg 550 Commando </source>
        <translation>или ментовская </translation>
    </message>
    <message>
        <source>ES M249 Para </source>
        <translation>Жопорвун </translation>
    </message>
    <message>
        <source>HE Grenade </source>
        <translation>Грена </translation>
    </message>
    <message>
        <source>FB Grenade </source>
        <translation>Флэшка </translation>
    </message>
    <message>
        <source>Smoke Grenade</source>
        <translation>Дымовуха </translation>
    </message>
    <message>
        <source>Kevlar Vest&amp;&amp;Helmet </source>
        <translation>Броня со шлемом </translation>
    </message>
    <message>
        <source>Kevlar Vest </source>
        <translation>Броня </translation>
    </message>
    <message>
        <source>Defusal Kit </source>
        <translation>Кусачки </translation>
    </message>
    <message>
        <source>NightVision Goggles </source>
        <translation>Очки </translation>
    </message>
    <message>
        <source>Alias button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Next value</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Previous value </source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Bounded key</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Autobuy</source>
        <translation>Автозакупка</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation>Повторить закупку</translation>
    </message>
    <message>
        <source>Cover Me</source>
        <translation>Прикройте</translation>
    </message>
    <message>
        <source>You Take the Point</source>
        <translation>Иди первым</translation>
    </message>
    <message>
        <source>Hold This Position</source>
        <translation>Держать позицию</translation>
    </message>
    <message>
        <source>Regroup Team</source>
        <translation>Перегруппироваться</translation>
    </message>
    <message>
        <source>Follow Me</source>
        <translation>За мной</translation>
    </message>
    <message>
        <source>Taking Fire, Need Assistance</source>
        <translation>Под огнём, нужна помощь</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Fall Back</source>
        <translation>Отступаем</translation>
    </message>
    <message>
        <source>Stick Together Team</source>
        <translation>Держаться вместе</translation>
    </message>
    <message>
        <source>Get in Position</source>
        <translation>Занять позиции</translation>
    </message>
    <message>
        <source>Storm the Front</source>
        <translation>Штурм</translation>
    </message>
    <message>
        <source>Report In</source>
        <translation>Доложить обстановку</translation>
    </message>
    <message>
        <source>Affirmative/Roger</source>
        <translation>Так точно</translation>
    </message>
    <message>
        <source>Enemy Spotted</source>
        <translation>Противник обнаружен</translation>
    </message>
    <message>
        <source>Need Backup</source>
        <translation>Нужна поддержка</translation>
    </message>
    <message>
        <source>Sector Clear</source>
        <translation>Сектор чист</translation>
    </message>
    <message>
        <source>I&apos;m in Position</source>
        <translation>Я на позиции</translation>
    </message>
    <message>
        <source>Reporting In</source>
        <translation>Докладываю</translation>
    </message>
    <message>
        <source>She&apos;s gonna Blow!</source>
        <translation>Сейчас рванёт!</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Никак нет</translation>
    </message>
    <message>
        <source>Enemy Down</source>
        <translation>Противник убит</translation>
    </message>
    <message>
        <source>IDF Defender </source>
        <translation>Галиль или </translation>
    </message>
    <message>
        <source>Clarion 5.56 </source>
        <translation>фамас </translation>
    </message>
    <message>
        <source>Tactical Shield </source>
        <translation>Щит </translation>
    </message>
</context>
<context>
    <name>BuyItem</name>
    <message>
        <source>USP</source>
        <translation>USP</translation>
    </message>
    <message>
        <source>Glock</source>
        <translation>Глок</translation>
    </message>
    <message>
        <source>Desert Eagle</source>
        <translation>Дезерт Игл</translation>
    </message>
    <message>
        <source>P228</source>
        <translation>P228</translation>
    </message>
    <message>
        <source>Dual Elites</source>
        <translation>Беретты</translation>
    </message>
    <message>
        <source>Five-SeveN</source>
        <translation>Five-SeveN</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>XM1014</source>
        <translation>XM1014</translation>
    </message>
    <message>
        <source>MP5</source>
        <translation>MP5</translation>
    </message>
    <message>
        <source>TMP</source>
        <translation>TMP</translation>
    </message>
    <message>
        <source>P90</source>
        <translation>P90</translation>
    </message>
    <message>
        <source>MAC-10</source>
        <translation>MAC-10</translation>
    </message>
    <message>
        <source>UMP45</source>
        <translation>UMP45</translation>
    </message>
    <message>
        <source>AK-47</source>
        <translation>АК-47</translation>
    </message>
    <message>
        <source>SG552</source>
        <translation>SG552</translation>
    </message>
    <message>
        <source>M4A1</source>
        <translation>M4A1</translation>
    </message>
    <message>
        <source>AUG</source>
        <translation>AUG</translation>
    </message>
    <message>
        <source>Scout</source>
        <translation>Скаут</translation>
    </message>
    <message>
        <source>AWP</source>
        <translation>AWP</translation>
    </message>
    <message>
        <source>G3SG1</source>
        <translation>G3SG1</translation>
    </message>
    <message>
        <source>SG550</source>
        <translation>SG550</translation>
    </message>
    <message>
        <source>Galil</source>
        <translation>Галиль</translation>
    </message>
    <message>
        <source>FAMAS</source>
        <translation>FAMAS</translation>
    </message>
    <message>
        <source>M249</source>
        <translation>M249</translation>
    </message>
    <message>
        <source>primary ammunition</source>
        <translation>патроны к основному</translation>
    </message>
    <message>
        <source>secondary ammunition</source>
        <translation>патроны к пистолету</translation>
    </message>
    <message>
        <source>a primary clip</source>
        <translation>обойма к основному</translation>
    </message>
    <message>
        <source>a secondary clip</source>
        <translation>обойма к пистолету</translation>
    </message>
    <message>
        <source>Kevlar vest</source>
        <translation>бронежилет</translation>
    </message>
    <message>
        <source>Kevlar vest and helmet</source>
        <translation>бронежилет и шлем</translation>
    </message>
    <message>
        <source>flashbang</source>
        <translation>светошумовая граната</translation>
    </message>
    <message>
        <source>HE grenade</source>
        <translation>осколочная граната</translation>
    </message>
    <message>
        <source>smoke grenade</source>
        <translation>дымовая граната</translation>
    </message>
    <message>
        <source>defuse kit</source>
        <translation>набор сапёра</translation>
    </message>
    <message>
        <source>night vision goggles</source>
        <translation>прибор ночного видения</translation>
    </message>
    <message>
        <source>tactical shield</source>
        <translation>тактический щит</translation>
    </message>
</context>
<context>
    <name>BuyWording</name>
    <message>
        <source>Terrorist</source>
        <translation>Террорист</translation>
    </message>
    <message>
        <source>Counter-Terrorist</source>
        <translation>Контр-террорист</translation>
    </message>
    <message>
        <source>not sold to this team</source>
        <translation>этой команде не продаётся</translation>
    </message>
    <message>
        <source>the game&apos;s graphical menus take no keys: it needs setinfo _vgui_menus 0</source>
        <translation>графические меню игры не принимают клавиш: нужно setinfo _vgui_menus 0</translation>
    </message>
    <message>
        <source>the autobuy list</source>
        <translation>список автозакупки</translation>
    </message>
    <message>
        <source>what was bought last round</source>
        <translation>закупка прошлого раунда</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>то же</translation>
    </message>
    <message>
        <source>the same, but for what one of the versions does not sell</source>
        <translation>то же, кроме того, что одна из версий не продаёт</translation>
    </message>
    <message>
        <source>buys something else</source>
        <translation>покупает другое</translation>
    </message>
    <message>
        <source>left as it was: in this version it buys nothing</source>
        <translation>оставлено как было: в этой версии оно ничего не покупает</translation>
    </message>
    <message>
        <source>the file is UTF-16, which the game does not read</source>
        <translation>файл в UTF-16: игра не читает такой файл</translation>
    </message>
    <message>
        <source>Line %1: the key %2 buys by name (%3), which only 1.6 and later take; the script looks like one for %4.</source>
        <translation>Строка %1: клавиша %2 покупает по названию (%3), как покупают только в версии 1.6 и позже; скрипт, похоже, для %4.</translation>
    </message>
    <message>
        <source>Line %1: the key %2 runs %3, a command of 1.6 and later; the script looks like one for %4.</source>
        <translation>Строка %1: клавиша %2 выполняет %3, команду версии 1.6 и позже; скрипт, похоже, для %4.</translation>
    </message>
    <message>
        <source>Line %1: the key %2 buys through the menus (%3) as 1.3 and 1.5 number them, and the script buys nothing by name; it looks like one for %4.</source>
        <translation>Строка %1: клавиша %2 покупает через меню (%3), пронумерованные как в 1.3 и 1.5, и скрипт ничего не покупает по названию; похоже, он для %4.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Main Controls</source>
        <comment>heading</comment>
        <translation>Главные кнопки</translation>
    </message>
    <message>
        <source>Slot binding</source>
        <translation>Слоты оружия</translation>
    </message>
    <message>
        <source>Movement buttons</source>
        <translation>Управление движением</translation>
    </message>
    <message>
        <source>Buy buttons</source>
        <translation>Кнопки покупки </translation>
    </message>
    <message>
        <source>General Controls</source>
        <comment>heading</comment>
        <translation>Основные кнопки</translation>
    </message>
    <message>
        <source>Weapon controls</source>
        <translation>Управление оружием </translation>
    </message>
    <message>
        <source>Other buttons</source>
        <translation>Другие кнопки </translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Сенса мыши</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Buy weapons</source>
        <comment>heading of the first weapons tab</comment>
        <translation>Покупка оружия</translation>
    </message>
    <message>
        <source>Pistols </source>
        <translation>Пистолеты </translation>
    </message>
    <message>
        <source>Shotguns </source>
        <translation>Шотганы </translation>
    </message>
    <message>
        <source>Sub-machineguns </source>
        <translation>Автоматы </translation>
    </message>
    <message>
        <source>Buy weapons</source>
        <comment>heading of the second weapons tab</comment>
        <translation>Покупка оружия </translation>
    </message>
    <message>
        <source>Rifles </source>
        <translation>Винтовки </translation>
    </message>
    <message>
        <source>Machineguns </source>
        <translation>Пулеметы </translation>
    </message>
    <message>
        <source>Equipment </source>
        <translation>Снаряжение </translation>
    </message>
    <message>
        <source>Compound aliases </source>
        <translation>Сложные скрипты</translation>
    </message>
    <message>
        <source>Alias name </source>
        <translation>Имя скрипта</translation>
    </message>
    <message>
        <source>Primary weapon</source>
        <translation>Первичное оружие</translation>
    </message>
    <message>
        <source>Secondary weapon </source>
        <translation>Вторичное оружие</translation>
    </message>
    <message>
        <source>Primary clips </source>
        <translation>Патроны</translation>
    </message>
    <message>
        <source>Secondary clips</source>
        <translation>Патроны</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Броня</translation>
    </message>
    <message>
        <source>Flashbangs</source>
        <translation>Флэшка</translation>
    </message>
    <message>
        <source>Info options </source>
        <translation>Информация </translation>
    </message>
    <message>
        <source>HE grenade</source>
        <translation>Грена</translation>
    </message>
    <message>
        <source>Smoke grenade</source>
        <translation>Дымовуха</translation>
    </message>
    <message>
        <source>Defusal kit</source>
        <translation>Кусачки</translation>
    </message>
    <message>
        <source>Nightvision goggles</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Generate bind</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Clear field</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>the right panel&apos;s button</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cycle names </source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Разговор</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Message text:</source>
        <translation>Текст послания</translation>
    </message>
    <message>
        <source>Team message</source>
        <translation>Сказать команде</translation>
    </message>
    <message>
        <source>Insert script</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Insert alias</source>
        <translation>Вставить скрипт</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Names </source>
        <translation>Имена </translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Сенса</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Main Controls</source>
        <comment>tab</comment>
        <translation>Главные</translation>
    </message>
    <message>
        <source>General Controls</source>
        <comment>tab</comment>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфиг</translation>
    </message>
    <message>
        <source>aliases</source>
        <translation>Скрипты</translation>
    </message>
    <message>
        <source>Cycle aliases</source>
        <translation>Циклы</translation>
    </message>
    <message>
        <source>Chat &amp;&amp; other</source>
        <translation>Чат и разное</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Check script</source>
        <translation>&amp;Проверить скрипт</translation>
    </message>
    <message>
        <source>&amp;Keyboard picture</source>
        <translation>&amp;Клавиатура</translation>
    </message>
    <message>
        <source>Export keyboard picture…</source>
        <translation>Сохранить картинку клавиатуры…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Наборы</translation>
    </message>
    <message>
        <source>Game defaults</source>
        <translation>Настройки игры по умолчанию</translation>
    </message>
    <message>
        <source>The encoding the script is saved in</source>
        <translation>Кодировка, в которой сохраняется скрипт</translation>
    </message>
    <message>
        <source>Quorbind created by Old Dalvorenk (Oldie)</source>
        <translation>Quorbind создал Old Dalvorenk (Oldie)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Standard radio</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>Group radio</source>
        <translation>Групповые</translation>
    </message>
    <message>
        <source>Report radio</source>
        <translation>Отчетные</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
</context>
<context>
    <name>ConvertCommands</name>
    <message>
        <source>Key %1: %2. %3</source>
        <translation>Клавиша %1: %2. %3</translation>
    </message>
    <message>
        <source>%1 does not sell %2 (%3); %4.</source>
        <translation>%1 не продаёт %2 (%3); %4.</translation>
    </message>
    <message>
        <source>From %1 to %2: %3 lines rewritten.</source>
        <translation>Из %1 в %2: переписано строк: %3.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
</context>
<context>
    <name>CycleWording</name>
    <message>
        <source>Script generated and placed into edit window</source>
        <translation>Скрипт создан и вставлен в окно конфига</translation>
    </message>
    <message>
        <source>Choose what to cycle: names or sensitivity.</source>
        <translation>Выберите, что перебирать: имена или чувствительность.</translation>
    </message>
    <message>
        <source>Fill in at least two fields: one value makes no cycle.</source>
        <translation>Заполните хотя бы два поля: перебирать одно значение нечего.</translation>
    </message>
    <message>
        <source>Choose the forward key.</source>
        <translation>Выберите клавишу «вперёд».</translation>
    </message>
    <message>
        <source>Choose the back key.</source>
        <translation>Выберите клавишу «назад».</translation>
    </message>
    <message>
        <source>Wrong name</source>
        <translation>Неверное имя</translation>
    </message>
    <message>
        <source>Wrong value</source>
        <translation>Неверное значение</translation>
    </message>
    <message>
        <source> in field №</source>
        <translation> в поле №</translation>
    </message>
    <message>
        <source>Cycle names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Cycle sensitivity</source>
        <translation>Чувствительность мыши</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Имя </translation>
    </message>
    <message>
        <source>Sens </source>
        <translation>Сенса </translation>
    </message>
</context>
<context>
    <name>FileWording</name>
    <message>
        <source>Cannot open %1: %2. The script in the window was not changed.</source>
        <translation>Не удалось открыть %1: %2. Скрипт в окне не изменён.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>канал, устройство или сокет</translation>
    </message>
    <message>
        <source>a link that leads to no file, or to itself in a loop</source>
        <translation>ссылка, которая не ведёт ни к какому файлу или ведёт по кругу к себе</translation>
    </message>
    <message>
        <source>Cannot save the script to %1: %2.</source>
        <translation>Не удалось сохранить скрипт в %1: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>The file on disk was not changed; the script is still in the window.</source>
        <translation>Файл на диске не изменён; скрипт остался в окне.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened or saved here. Overwrite it with the script in the window, save the script elsewhere, or cancel? Cancel writes nothing.</source>
        <translation>%1 изменила другая программа после того, как он был открыт или сохранён здесь. Перезаписать его скриптом из окна, сохранить скрипт в другое место или отменить? Отмена ничего не записывает.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? The script in the window is replaced by the file&apos;s text.</source>
        <translation>%1 изменила другая программа. Загрузить его заново? Скрипт в окне заменится текстом файла.</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and the script in the window has unsaved changes. Reload the file and lose those changes?</source>
        <translation>%1 изменила другая программа, а в скрипте в окне есть несохранённые изменения. Загрузить файл заново и потерять эти изменения?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved by another program. The script is still in the window; Save writes the file again.</source>
        <translation>%1 удалила или переместила другая программа. Скрипт остался в окне; «Сохранить» запишет файл снова.</translation>
    </message>
    <message>
        <source>%1 does not look like a console script: %2. Open it anyway?</source>
        <translation>%1 не похож на скрипт консоли: %2. Всё равно открыть?</translation>
    </message>
    <message>
        <source>it holds NUL bytes in its first kilobytes</source>
        <translation>в его первых килобайтах есть нулевые байты</translation>
    </message>
    <message>
        <source>it is mostly control characters</source>
        <translation>он почти весь из управляющих символов</translation>
    </message>
    <message>
        <source>%1 is in %2. The game cannot run a UTF-16 file: its NUL bytes end the script after the first character. Save it as Windows-1251 now?</source>
        <translation>%1 в кодировке %2. Игра не может выполнить файл UTF-16: его нулевые байты обрывают скрипт после первого символа. Сохранить его в Windows-1251?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Всё равно открыть</translation>
    </message>
    <message>
        <source>Save as Windows-1251</source>
        <translation>Сохранить в Windows-1251</translation>
    </message>
    <message>
        <source>Cannot save the script: line %1 holds the character %2, which the Windows-1251 code page does not have.</source>
        <translation>Не удалось сохранить скрипт: в строке %1 есть символ %2, которого нет в кодовой странице Windows-1251.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 с BOM</translation>
    </message>
    <message>
        <source>UTF-16 LE with BOM</source>
        <translation>UTF-16 LE с BOM</translation>
    </message>
    <message>
        <source>UTF-16 BE with BOM</source>
        <translation>UTF-16 BE с BOM</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>это %1, а не обычный файл</translation>
    </message>
    <message>
        <source>the file is %1 bytes, and the program opens scripts of up to %2 bytes</source>
        <translation>в файле %1 байт, а программа открывает скрипты не больше %2 байт</translation>
    </message>
    <message>
        <source>it has %1 lines, and the program opens scripts of up to %2 lines</source>
        <translation>в нём %1 строк, а программа открывает скрипты не больше %2 строк</translation>
    </message>
    <message>
        <source>line %1 is %2 characters long, and the program opens lines of up to %3 characters (the game cuts a command at 1,023 bytes)</source>
        <translation>строка %1 длиной %2 символов, а программа открывает строки не длиннее %3 символов (игра обрезает команду на 1023 байтах)</translation>
    </message>
    <message>
        <source>Nothing was written; the script is still in the window.</source>
        <translation>Ничего не записано; скрипт остался в окне.</translation>
    </message>
    <message>
        <source>Another program put a folder in the place of %1. The script is still in the window; Save As writes it to another file.</source>
        <translation>Другая программа поставила папку на место %1. Скрипт остался в окне; «Сохранить как» запишет его в другой файл.</translation>
    </message>
    <message>
        <source>The folder %2 that held %1 was deleted or moved by another program. The script is still in the window; Save As writes it to another folder.</source>
        <translation>Папку %2, в которой был %1, удалила или переместила другая программа. Скрипт остался в окне; «Сохранить как» запишет его в другую папку.</translation>
    </message>
    <message>
        <source>line %1 holds the character %2, which the Windows-1251 code page does not have</source>
        <translation>в строке %1 есть символ %2, которого нет в кодовой странице Windows-1251</translation>
    </message>
    <message>
        <source>the folder %1 does not let this user make files in it (%2)</source>
        <translation>папка %1 не разрешает этому пользователю создавать в ней файлы (%2)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папки %1 нет</translation>
    </message>
    <message>
        <source>another program changed the file while it was being saved</source>
        <translation>другая программа изменила файл, пока он сохранялся</translation>
    </message>
    <message>
        <source>Once saved, %1 would not open here again: %2. Save it anyway?</source>
        <translation>После сохранения %1 больше не откроется здесь: %2. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Всё равно сохранить</translation>
    </message>
</context>
<context>
    <name>FindingWording</name>
    <message>
        <source>A NUL byte on this line ends the file for the game: the %1 bytes from it on never run.</source>
        <translation>Нулевой байт в этой строке обрывает файл для игры: остаток файла (байт: %1) не выполнится никогда.</translation>
    </message>
    <message>
        <source>This command takes %1 bytes: the game keeps the first %2, loses the next one and runs the rest as a command of its own.</source>
        <translation>Команда слишком длинная (байт: %1): игра оставляет её начало (байт: %2), теряет следующий байт и выполняет остаток как отдельную команду.</translation>
    </message>
    <message>
        <source>The &quot;;&quot; inside the comment on this line ends it, so the game runs %1.</source>
        <translation>&quot;;&quot; внутри комментария в этой строке заканчивает его, и игра выполняет %1.</translation>
    </message>
    <message>
        <source>Running this line starts commands that never end, and the game hangs.</source>
        <translation>Эта строка запускает команды, которые не кончаются, и игра зависает.</translation>
    </message>
    <message>
        <source>Running this line sets off aliases calling each other without end (%1), and the game hangs.</source>
        <translation>Эта строка запускает алиасы, бесконечно вызывающие друг друга (%1), и игра зависает.</translation>
    </message>
    <message>
        <source>Running this line runs so many commands in one frame (aliases %1), and the game hangs.</source>
        <translation>Эта строка выполняет за один кадр слишком много команд (алиасы %1), и игра зависает.</translation>
    </message>
    <message>
        <source>Pressing or letting go %1 starts commands that never end, and the game hangs.</source>
        <translation>Нажатие или отпускание %1 запускает команды, которые не кончаются, и игра зависает.</translation>
    </message>
    <message>
        <source>Pressing or letting go %1 sets off aliases calling each other without end (%2), and the game hangs.</source>
        <translation>Нажатие или отпускание %1 запускает алиасы, бесконечно вызывающие друг друга (%2), и игра зависает.</translation>
    </message>
    <message>
        <source>Pressing or letting go %1 runs so many commands in one frame (aliases %2), and the game hangs.</source>
        <translation>Нажатие или отпускание %1 выполняет за один кадр слишком много команд (алиасы %2), и игра зависает.</translation>
    </message>
    <message>
        <source>When %1 is let go, %2 stays pressed.</source>
        <translation>После отпускания %1 %2 остаётся в нажатом состоянии.</translation>
    </message>
    <message>
        <source>When %1 is let go, %2 stay pressed.</source>
        <translation>После отпускания %1 %2 остаются в нажатом состоянии.</translation>
    </message>
    <message>
        <source>There is no file %1 beside this script, so what it would define is not known here.</source>
        <translation>Рядом с этим скриптом нет файла %1, поэтому неизвестно, что он определил бы.</translation>
    </message>
    <message>
        <source>The alias %1 has no %2 twin, so letting its key go runs an unknown command.</source>
        <translation>У алиаса %1 нет пары %2, поэтому отпускание его клавиши выполняет неизвестную команду.</translation>
    </message>
    <message>
        <source>This command has more than %1 words, and the game reads only the first %1.</source>
        <translation>В этой команде больше %1 слов, а игра читает только первые %1.</translation>
    </message>
    <message>
        <source>An argument of this command takes %1 bytes, and the game drops an argument over %2 bytes together with every argument after it.</source>
        <translation>Аргумент этой команды слишком длинный (байт: %1), а игра отбрасывает аргумент длиннее %2 байт вместе со всеми аргументами после него.</translation>
    </message>
    <message>
        <source>The &quot;//&quot; in %1 starts no comment because it is glued to the word before it; put a blank before it.</source>
        <translation>&quot;//&quot; в %1 не начинает комментарий, потому что приклеен к слову перед ним; поставьте перед ним пробел.</translation>
    </message>
    <message>
        <source>A bare &quot;;&quot; ends the command, so no key is bound and the rest of the line runs at once; write SEMICOLON for that key.</source>
        <translation>Одиночная &quot;;&quot; заканчивает команду, поэтому клавиша не назначается, а остаток строки выполняется сразу; для этой клавиши пишите SEMICOLON.</translation>
    </message>
    <message>
        <source>Letter keys are lower case: the game never sends %1, write %2.</source>
        <translation>Буквенные клавиши пишутся строчными: игра никогда не посылает %1, пишите %2.</translation>
    </message>
    <message>
        <source>The game knows no key named %1, so this line binds nothing.</source>
        <translation>Игра не знает клавиши с именем %1, поэтому эта строка ничего не назначает.</translation>
    </message>
    <message>
        <source>%1 is already a command or variable of the game, so an alias of that name does not work as meant.</source>
        <translation>%1 уже команда или переменная игры, поэтому алиас с таким именем работает не так, как задумано.</translation>
    </message>
    <message>
        <source>The alias %1 holds %2 characters, and the game keeps no more than %3.</source>
        <translation>Алиас %1 слишком длинный (символов: %2), а игра хранит не больше %3.</translation>
    </message>
    <message>
        <source>The game sets %1 to %2, its first argument only, not to %3; put the value in quotes.</source>
        <translation>Игра устанавливает %1 в %2, только первый аргумент, а не в %3; возьмите значение в кавычки.</translation>
    </message>
    <message>
        <source>The name takes %1 bytes, and the game cuts it to %2.</source>
        <translation>Имя слишком длинное (байт: %1), и игра обрезает его до предела (%2).</translation>
    </message>
    <message>
        <source>A name that holds &quot;..&quot;, a double quote or a backslash becomes &quot;unnamed&quot; in the game.</source>
        <translation>Имя, в котором есть &quot;..&quot;, двойная кавычка или обратная косая черта, в игре становится &quot;unnamed&quot;.</translation>
    </message>
    <message>
        <source>The name holds characters outside ASCII, which the game may show as squares or drop.</source>
        <translation>В имени есть символы вне ASCII; игра может показать их квадратиками или выбросить.</translation>
    </message>
    <message>
        <source>The game refuses an info key that holds a double quote or a backslash.</source>
        <translation>Игра отвергает ключ info, в котором есть двойная кавычка или обратная косая черта.</translation>
    </message>
    <message>
        <source>The game refuses an info value that holds a double quote or a backslash.</source>
        <translation>Игра отвергает значение info, в котором есть двойная кавычка или обратная косая черта.</translation>
    </message>
    <message>
        <source>The info key takes %1 bytes, and the game refuses more than %2.</source>
        <translation>Ключ info слишком длинный (байт: %1), а игра отвергает больше %2.</translation>
    </message>
    <message>
        <source>The info value takes %1 bytes, and the game refuses more than %2.</source>
        <translation>Значение info слишком длинное (байт: %1), а игра отвергает больше %2.</translation>
    </message>
    <message>
        <source>The info key takes %1 bytes, and only up to %2 pass every server.</source>
        <translation>Ключ info длинный (байт: %1), а не всякий сервер пропускает больше %2.</translation>
    </message>
    <message>
        <source>The info value takes %1 bytes, and only up to %2 pass every server.</source>
        <translation>Значение info длинное (байт: %1), а не всякий сервер пропускает больше %2.</translation>
    </message>
    <message>
        <source>setinfo sets something only when given exactly a key and a value, and here it has %1 argument.</source>
        <translation>setinfo что-то устанавливает, только если ему даны ровно ключ и значение, а здесь у него аргументов: %1.</translation>
    </message>
    <message>
        <source>setinfo sets something only when given exactly a key and a value, and here it has %1 arguments.</source>
        <translation>setinfo что-то устанавливает, только если ему даны ровно ключ и значение, а здесь у него аргументов: %1.</translation>
    </message>
    <message>
        <source>The game skips letters outside ASCII at the start of a chat message, so %1 is never said; put the message in quotes.</source>
        <translation>Игра пропускает буквы вне ASCII в начале сообщения чата, поэтому %1 не будет сказано никогда; возьмите сообщение в кавычки.</translation>
    </message>
    <message>
        <source>The game skips the words outside ASCII at the start of a chat message, so it says %1 instead of %2; put the message in quotes.</source>
        <translation>Игра пропускает слова вне ASCII в начале сообщения чата, поэтому она скажет %1 вместо %2; возьмите сообщение в кавычки.</translation>
    </message>
    <message>
        <source>The chat message holds characters outside ASCII, which the game may show as squares or drop.</source>
        <translation>В сообщении чата есть символы вне ASCII; игра может показать их квадратиками или выбросить.</translation>
    </message>
    <message>
        <source>%1 is a server setting: it does nothing unless you run the server.</source>
        <translation>%1 — настройка сервера: она ничего не делает, если сервер запустили не вы.</translation>
    </message>
    <message>
        <source>%1 is not a setting of the client, and a server setting does nothing unless you run the server.</source>
        <translation>%1 — не настройка клиента, а настройка сервера ничего не делает, если сервер запустили не вы.</translation>
    </message>
    <message>
        <source>%1 is a setting of the later engine generation&apos;s games; this game has no such setting and ignores the line.</source>
        <translation>%1 — настройка игр следующего поколения движка; в этой игре такой настройки нет, и строка пропускается.</translation>
    </message>
    <message>
        <source>%1 runs before line %2 defines the alias of that name, so the game passes it to the server.</source>
        <translation>%1 выполняется раньше, чем строка %2 определяет алиас с этим именем, поэтому игра передаёт его серверу.</translation>
    </message>
    <message>
        <source>The game runs this line as the command %1, which does not exist: it reads as text, so start it with &quot;//&quot; to make it a comment.</source>
        <translation>Игра выполняет эту строку как команду %1, которой нет: это читается как текст, так что начните строку с &quot;//&quot;, чтобы сделать её комментарием.</translation>
    </message>
    <message>
        <source>%1 is neither a command of the game nor an alias defined here; a script file this one runs but that could not be read may define it.</source>
        <translation>%1 — не команда игры и не алиас, определённый здесь; его может определять файл скрипта, который этот запускает, но который не удалось прочитать.</translation>
    </message>
    <message>
        <source>The client does not know %1, so it passes it to the server, which does something only if its game code or a plugin knows it.</source>
        <translation>Клиент не знает %1 и передаёт его серверу, а тот что-то сделает, только если это знает его игровой код или плагин.</translation>
    </message>
    <message>
        <source>After this unbindall no key is bound to %1 by the end of the script.</source>
        <translation>После этого unbindall до конца скрипта ни одна клавиша не назначена на %1.</translation>
    </message>
    <message>
        <source>With sensitivity %1 the mouse does not turn the view.</source>
        <translation>При sensitivity %1 мышь не поворачивает обзор.</translation>
    </message>
    <message>
        <source>%1 stands as an argument of %2, so the game never runs it; a &quot;;&quot; before it is probably missing.</source>
        <translation>%1 стоит как аргумент %2, поэтому игра его не выполнит; видимо, перед ним пропущена &quot;;&quot;.</translation>
    </message>
    <message>
        <source>With this line the player&apos;s info would take %1 characters, more than the %2 the game keeps, so the game refuses it.</source>
        <translation>С этой строкой info игрока заняло бы больше, чем хранит игра (символов: %1; предел: %2), поэтому игра её отвергает.</translation>
    </message>
    <message>
        <source>The key %1 is bound again on line %2, and that later bind wins.</source>
        <translation>Клавиша %1 назначается снова в строке %2, и действует то, более позднее назначение.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Замечание</translation>
    </message>
    <message>
        <source>Running this line sets off files that run one another with exec without end (%1), and the game hangs.</source>
        <translation>Эта строка запускает файлы, которые бесконечно выполняют друг друга через exec (%1), и игра зависает.</translation>
    </message>
    <message>
        <source>Pressing or letting go %1 sets off files that run one another with exec without end (%2), and the game hangs.</source>
        <translation>Нажатие или отпускание %1 запускает файлы, которые бесконечно выполняют друг друга через exec (%2), и игра зависает.</translation>
    </message>
    <message>
        <source>The file takes %1 bytes, more than the game&apos;s command buffer of %2 bytes holds, so the game runs it line by line; here that changes nothing.</source>
        <translation>Файл (байт: %1) больше буфера команд игры (байт: %2), поэтому игра выполняет его по строкам; здесь это ничего не меняет.</translation>
    </message>
    <message>
        <source>The file takes %1 bytes, more than the game&apos;s command buffer of %2 bytes holds, so the game runs it line by line and ends a line at a TAB or a letter outside ASCII too: %3 lines are cut so, the first on line %4.</source>
        <translation>Файл (байт: %1) больше буфера команд игры (байт: %2), поэтому игра выполняет его по строкам, а строку обрывает и на табуляции или букве вне ASCII: так разрезано строк: %3, первая — строка %4.</translation>
    </message>
    <message>
        <source>A quote opened on this line is never closed; the game ends it at the end of the line, as if it were closed there.</source>
        <translation>Кавычка, открытая в этой строке, не закрыта; игра заканчивает её в конце строки, как будто она там закрыта.</translation>
    </message>
    <message>
        <source>A quote opened on this line seems meant to close on line %1, but the game ends it at the end of this line, so the lines up to line %1 run as commands of their own.</source>
        <translation>Кавычка, открытая в этой строке, похоже, должна закрыться в строке %1, но игра заканчивает её в конце этой строки, и строки до строки %1 выполняются как отдельные команды.</translation>
    </message>
    <message>
        <source>The alias %1 has no %2 twin; nothing here binds or calls it, so this matters only if you do.</source>
        <translation>У алиаса %1 нет пары %2; здесь его ничто не назначает и не вызывает, так что это важно, только если вы это сделаете.</translation>
    </message>
    <message>
        <source>The alias name %1 takes %2 bytes, and the game refuses names over %3.</source>
        <translation>Имя алиаса %1 слишком длинное (байт: %2), а игра не принимает имена длиннее предела (%3).</translation>
    </message>
    <message>
        <source>The game refuses an info key or value that holds &quot;..&quot;, without a word.</source>
        <translation>Игра молча отвергает ключ или значение info, в котором есть &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Keys starting with &quot;*&quot; belong to the server: the game refuses setinfo %1.</source>
        <translation>Ключи, начинающиеся с &quot;*&quot;, принадлежат серверу: игра отвергает setinfo %1.</translation>
    </message>
    <message>
        <source>The &quot;;&quot; right after %1 ends the chat message before it says anything: nothing is said, and what follows runs as commands of its own.</source>
        <translation>&quot;;&quot; сразу после %1 заканчивает сообщение чата, пока оно ещё ничего не сказало: ничего не сказано, а то, что дальше, выполняется как отдельные команды.</translation>
    </message>
    <message>
        <source>A &quot;//&quot; does not end a chat message: the players see %1.</source>
        <translation>&quot;//&quot; не заканчивает сообщение чата: игроки увидят %1.</translation>
    </message>
    <message>
        <source>The game drops the quote at the start of a chat message and the last character with it: the players see %1.</source>
        <translation>Игра убирает кавычку в начале сообщения чата, а с ней и последний символ: игроки увидят %1.</translation>
    </message>
    <message>
        <source>The console skips words starting with a letter outside ASCII where an argument starts, so echo prints %1 instead of %2; put the text in quotes.</source>
        <translation>Консоль пропускает слова, начинающиеся с буквы вне ASCII, там, где начинается аргумент, поэтому echo напечатает %1 вместо %2; возьмите текст в кавычки.</translation>
    </message>
    <message>
        <source>Only version %1 and later of the game know %2; version %3 ignores it.</source>
        <translation>%2 знают только версии игры %1 и новее; версия %3 его пропускает.</translation>
    </message>
    <message>
        <source>Only versions up to %1 of the game know %2; version %3 ignores it.</source>
        <translation>%2 знают только версии игры до %1; версия %3 его пропускает.</translation>
    </message>
    <message>
        <source>Only Condition Zero knows %1; version %2 ignores it.</source>
        <translation>%1 знает только Condition Zero; версия %2 его пропускает.</translation>
    </message>
    <message>
        <source>This file runs a game of its own (%2 on line %3), so its %1 server settings work there: they do nothing on someone else&apos;s server.</source>
        <translation>Этот файл запускает свою игру (%2 в строке %3), поэтому его настройки сервера (%1) действуют там; на чужом сервере они ничего не делают.</translation>
    </message>
    <message>
        <source>This file sets up a server: its %1 server settings work on the server that runs it, not on a player&apos;s game.</source>
        <translation>Этот файл настраивает сервер: его настройки сервера (%1) действуют на сервере, который его выполняет, а не в игре игрока.</translation>
    </message>
    <message>
        <source>The game wrote this config.cfg itself and saves its %1 server settings here for the games you start yourself; on someone else&apos;s server they do nothing.</source>
        <translation>Этот config.cfg записала сама игра: его настройки сервера (%1) она сохраняет для игр, которые вы запускаете сами; на чужом сервере они ничего не делают.</translation>
    </message>
    <message>
        <source>The game wrote this config.cfg and saved its keys as they were bound while playing: %1 names they run (%2) are not the client&apos;s, so the game passes them to the server, where the server or mod played on knows them, or another file defines them as aliases.</source>
        <translation>Этот config.cfg записала сама игра и сохранила клавиши такими, какими они были назначены во время игры: %1 имён, которые они выполняют (%2), клиенту не известны, поэтому игра передаёт их серверу; их знает сервер или мод, на котором играли, или другой файл определяет их как алиасы.</translation>
    </message>
    <message>
        <source>From press %3 of %2 on, %1 runs, which nothing defines: the game passes it to the server.</source>
        <translation>Начиная с нажатия %3 клавиши %2 выполняется %1, которого ничто не определяет: игра передаёт его серверу.</translation>
    </message>
    <message>
        <source>The game reads this file line by line and ends a line at a TAB or a letter outside ASCII, so %1, the rest of this line, runs as a command of its own, which the client does not know.</source>
        <translation>Игра читает этот файл по строкам и обрывает строку на табуляции или букве вне ASCII, поэтому %1, остаток этой строки, выполняется как отдельная команда, которой клиент не знает.</translation>
    </message>
    <message>
        <source>%1 is a name of %2; Counter-Strike has no such name and passes it to the server.</source>
        <translation>%1 — имя из %2; в Counter-Strike такого имени нет, и игра передаёт его серверу.</translation>
    </message>
    <message>
        <source>This file calls commands of server plug-ins (%1: %2); they do something only on a server that runs them.</source>
        <translation>Этот файл вызывает команды серверных плагинов (%1: %2); они что-то делают, только на сервере, где эти плагины стоят.</translation>
    </message>
    <message>
        <source>Checked as a file of %1: it uses %2 (line %3), which that version has and older ones do not.</source>
        <translation>Проверено как файл для %1: в нём есть %2 (строка %3), которое есть в этой версии и нет в более старых.</translation>
    </message>
    <message>
        <source>Checked as a file of %1: it is a config.cfg the game wrote itself, which ends in exec userconfig.cfg.</source>
        <translation>Проверено как файл для %1: это config.cfg, который записала сама игра, он кончается на exec userconfig.cfg.</translation>
    </message>
    <message>
        <source>Checked as a file of %1: it uses %2, names of that game that Counter-Strike lacks.</source>
        <translation>Проверено как файл для %1: в нём есть %2 — имена этой игры, которых нет в Counter-Strike.</translation>
    </message>
    <message>
        <source>&quot;special&quot; runs the alias &quot;_special&quot; in Half-Life&apos;s client, but the client of Counter-Strike %1 has no such command: the script&apos;s &quot;_special&quot; never runs from here.</source>
        <translation>&quot;special&quot; запускает алиас &quot;_special&quot; в клиенте Half-Life, но в клиенте Counter-Strike %1 такой команды нет: &quot;_special&quot; скрипта отсюда не выполнится никогда.</translation>
    </message>
    <message>
        <source>When the file has run, %1 stays pressed, as if its key were held down.</source>
        <translation>Когда файл выполнен, %1 остаётся нажатым, как будто его клавишу держат.</translation>
    </message>
    <message>
        <source>When the file has run, %1 stay pressed, as if their keys were held down.</source>
        <translation>Когда файл выполнен, %1 остаются нажатыми, как будто их клавиши держат.</translation>
    </message>
    <message>
        <source>%1 is an alias, and an alias takes no arguments: %2 is never run. Two lines may have run together; put each command on a line of its own or between &quot;;&quot;.</source>
        <translation>%1 — алиас, а алиас не принимает аргументов: %2 не выполнится никогда. Похоже, две строки слились; поставьте каждую команду на свою строку или разделите их &quot;;&quot;.</translation>
    </message>
    <message>
        <source>bind takes a key and one text, and here %1 words follow the key, so the game binds nothing; put the text in quotes.</source>
        <translation>bind принимает клавишу и один текст, а здесь после клавиши стоит слов: %1, поэтому игра ничего не назначает; возьмите текст в кавычки.</translation>
    </message>
    <message>
        <source>This unbindall cancels the %1 binds above it in this file: %2.</source>
        <translation>Этот unbindall отменяет назначения выше него в этом же файле (%1): %2.</translation>
    </message>
    <message>
        <source>The game of version %1 shows its own buy menus, and the menuselect commands of this buy script buy nothing there; it works only after setinfo _vgui_menus 0 (the old text menus).</source>
        <translation>Игра версии %1 показывает свои меню покупки, и команды menuselect этого скрипта покупки там ничего не покупают; он работает только после setinfo _vgui_menus 0 (старые текстовые меню).</translation>
    </message>
</context>
<context>
    <name>FormUndo</name>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Game defaults</source>
        <translation>Настройки игры по умолчанию</translation>
    </message>
    <message>
        <source>Read settings from script</source>
        <translation>Прочитать настройки из скрипта</translation>
    </message>
    <message>
        <source>Game version</source>
        <translation>Версия игры</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>Counter-Strike 1.&amp;3</source>
        <translation>Counter-Strike 1.&amp;3</translation>
    </message>
    <message>
        <source>Counter-Strike 1.&amp;5</source>
        <translation>Counter-Strike 1.&amp;5</translation>
    </message>
    <message>
        <source>Counter-Strike 1.&amp;6</source>
        <translation>Counter-Strike 1.&amp;6</translation>
    </message>
    <message>
        <source>Condition &amp;Zero</source>
        <translation>Condition &amp;Zero</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help in English 

1. tab &quot;Main controls&quot;
  &quot;Binding&quot; keys to choosing weapons/using menus
    Setting the keys for moving and shooting

2. tab &quot;General controls&quot;
    It holds the settings of the keys special to
    Counter-Strike, and of the keys for using weapons.
    Here you can also set the sensitivity of your
    beloved rodent and your &quot;handle&quot;. There is also
    a key that cancels reloading. It helps when
    you have started reloading a half-empty magazine and run into
    a nasty enemy at that very moment.

3&amp;4. tabs &quot;Weapons&quot;
    Here you can bind any weapon to any
    key. You can also switch off the annoying auto help
    and the mission objective. And the nasty (in my view) VGUI&apos;&apos;ish
    menus, made for lamers who just cannot
    remember where each weapon is and buy it
    looking at the pictures.

5. tab &quot;Config&quot;
    This is where the config text appears when you press &quot;Create&quot;
    (Compile). Here you can also edit an existing
    config. The &quot;Insert alias&quot; button inserts the short aliases.

6. tab &quot;Aliases&quot;
    Here you can make any script that buys weapons and equip-
    ment (buy the whole shop if you like :)) and bind it to a key. All you
    have picked shows up in the box below.

7. tab &quot;Cycle aliases&quot;
    Here you can make a cycling alias for names
    or &quot;sensitivity&quot; (for the slow ones: make the alias,
    pick a key, put it in the config, start Counter-Strike, exec
    the config, and every press of the chosen key changes your nickname
    or sensitivity).

8. tab &quot;Chat &amp; other&quot;
    Here you can set the keys for talking with the other
    players through the &quot;pager&quot; (text chat) or by voice.
-----------------------------------------------------------------------------------------------------------------------------
  The &quot;Language&quot; button changes the language

  That&apos;&apos;s all, folks!!!
______________________________________________________________
Updates: http://quorbind.example.org   Write to: dalvorenk@quorbind.example.org</source>
        <translation>Help only on russian 

1. закладка &quot;Main controls&quot;
  &quot;Забиндивание&quot; кнопок под выбор оружия/исользование меню
    Настройка кнопок для движения и стрельбы

2. закладка &quot;General controls&quot;
    Она включает в себя настроку кнопок, характерных для
    контры, и кнопок использования оружия.
    Так же здесь можно установить чувствительность Вашего
    любимого грызуна и Ваше &quot;погоняло&quot;. К тому же присутствует
    кнопка отмены перезарядки. Дання функция полезна в случае,
    если Вы стали перезаряжать неполный рожок и нарвались в
    этот момент на злобного противника.

3&amp;4. закладки &quot;Weapons&quot;
    В данном разделе Вы можете забиндить любое оружие на любую
    кнопку. Так же здесь можно отрубить надоедливые автохэлп
    и цель миссии. Да и мерзкие(на мой взгляд) VGUI&apos;&apos;ишные
    менюшки, предназначенные для ламеров, которые никак не
    могут запомнить где какое оружие находится и покупают его,
    глядя на картинки.

5. закладка &quot;Config&quot;
    Здесь выдается текст конфига при нажатии кнопки &quot;Создать&quot;
    (Compile). Здесь же можно подредактировать существующий
    конфиг. Кнопка &quot;Insert alias&quot; вставляет сокращенные алиасы.

6. закладка &quot;Aliases&quot;
    Тута можно создать любой скрипт на покупку оружия и снаря-
    жения(хоть все скупи :)) и забиндить на кнопку. Все, что Вы
    навыбирали появится в окошке снизу.

7. закладка &quot;Cycle aliases&quot;
    В данном разделе можно создать циклический алиас для имен
    или &quot;sensitivity&quot; (для тугодумов: создаешь эту алиасу,
    выбираешь кнопку, суешь в конфиг, грузишь контру, экзечишь
    конфигу, и, тыкая в выбранную кнопку, меняешь свой Nicknae
    или сенсу).

8. закладка &quot;Chat &amp; other&quot;
    Здесь вы можете настроить управление для общения с остальными
    игроками посредством &quot;пейджера&quot; или голосовой связи.
-----------------------------------------------------------------------------------------------------------------------------
  Кнопка &quot;Language&quot; меняет язык

  That&apos;&apos;s all, folks!!!
______________________________________________________________
Обновления: http://quorbind.example.org   Пишите: dalvorenk@quorbind.example.org</translation>
    </message>
</context>
<context>
    <name>InfoOption</name>
    <message>
        <source>Auto help</source>
        <translation>Автопомощь</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Mission briefing </source>
        <translation>Цель миссии</translation>
    </message>
    <message>
        <source>VGUI menus</source>
        <translation>VGUI меню</translation>
    </message>
    <message>
        <source>Observer crosshair </source>
        <translation>Спектаторский прицел</translation>
    </message>
</context>
<context>
    <name>PickerRefusal</name>
    <message>
        <source>The field &quot;</source>
        <translation>В поле «</translation>
    </message>
    <message>
        <source>&quot; holds &quot;</source>
        <translation>» написано «</translation>
    </message>
    <message>
        <source>&quot;, which names no key: pick a key from its list or clear it.</source>
        <translation>», а такой клавиши нет: выберите клавишу из списка или очистите поле.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Save changes to the script?</source>
        <translation>Сохранить изменения в скрипте?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Save elsewhere...</source>
        <translation>Сохранить в другое место...</translation>
    </message>
</context>
<context>
    <name>ReadCommands</name>
    <message>
        <source>Key %1 does &quot;%2&quot;, but no key list offers %1.</source>
        <translation>Клавиша %1 выполняет «%2», но её нет в списках клавиш.</translation>
    </message>
    <message>
        <source>Key %1 runs &quot;%2&quot;, which is none of the form&apos;s actions.</source>
        <translation>Клавиша %1 выполняет «%2»: такого действия в форме нет.</translation>
    </message>
    <message>
        <source>Key %1 buys with &quot;%2&quot;, which picks no item of the buy menus.</source>
        <translation>Клавиша %1 покупает через «%2», но это не выбирает ни один предмет меню.</translation>
    </message>
    <message>
        <source>Key %1 also does &quot;%2&quot;, which is already on key %3.</source>
        <translation>Клавиша %1 тоже выполняет «%2», которое уже на клавише %3.</translation>
    </message>
    <message>
        <source>Key %1 is bound more than once; the last bind wins: &quot;%2&quot;.</source>
        <translation>Клавиша %1 назначена не один раз; действует последнее: «%2».</translation>
    </message>
    <message>
        <source>Sensitivity &quot;%1&quot; is no number from 0 to 30.</source>
        <translation>Чувствительность «%1» — не число от 0 до 30.</translation>
    </message>
    <message>
        <source>Sensitivity %1 is finer than steps of 0.1; the nearest step is set.</source>
        <translation>Чувствительность %1 точнее шага 0.1; выставлено ближайшее значение.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the value is neither 1 nor 0.</source>
        <translation>«%1»: значение не 1 и не 0.</translation>
    </message>
    <message>
        <source>%1 settings read, %2 lines not understood</source>
        <translation>Прочитано настроек: %1, не понято строк: %2</translation>
    </message>
    <message>
        <source>The form is for %1, but the script is another version&apos;s:
%2

Switch the form to %3 and read the script for it? Otherwise it is read for %1.</source>
        <translation>Форма настроена на %1, а скрипт написан для другой версии:
%2

Переключить форму на %3 и прочитать скрипт для неё? Иначе он будет прочитан для %1.</translation>
    </message>
</context>
<context>
    <name>SimulationWording</name>
    <message>
        <source>the command buffer is full</source>
        <translation>буфер команд полон</translation>
    </message>
    <message>
        <source>a server setting: it does nothing on someone else&apos;s server</source>
        <translation>настройка сервера: на чужом сервере она ничего не делает</translation>
    </message>
    <message>
        <source>a name of later versions of the game</source>
        <translation>имя из более поздних версий игры</translation>
    </message>
    <message>
        <source>the alias name is too long</source>
        <translation>имя алиаса слишком длинное</translation>
    </message>
    <message>
        <source>a console variable has that name</source>
        <translation>так называется переменная консоли</translation>
    </message>
    <message>
        <source>bind takes a key and one command text</source>
        <translation>bind принимает клавишу и один текст команд</translation>
    </message>
    <message>
        <source>no key has that name</source>
        <translation>клавиши с таким именем нет</translation>
    </message>
    <message>
        <source>unbind takes one key</source>
        <translation>unbind принимает одну клавишу</translation>
    </message>
    <message>
        <source>exec takes one file name</source>
        <translation>exec принимает одно имя файла</translation>
    </message>
    <message>
        <source>no such file beside the script</source>
        <translation>рядом со скриптом нет такого файла</translation>
    </message>
    <message>
        <source>the file does not fit in the command buffer</source>
        <translation>файл не помещается в буфер команд</translation>
    </message>
    <message>
        <source>setinfo takes a key and a value</source>
        <translation>setinfo принимает ключ и значение</translation>
    </message>
    <message>
        <source>the info string holds no \ or &quot;</source>
        <translation>строка info не может содержать \ или &quot;</translation>
    </message>
    <message>
        <source>an info key or value is too long</source>
        <translation>ключ или значение info слишком длинные</translation>
    </message>
    <message>
        <source>the game refuses &quot;..&quot; in info without a word</source>
        <translation>игра молча отвергает &quot;..&quot; в info</translation>
    </message>
    <message>
        <source>keys starting with * are the server&apos;s</source>
        <translation>ключи, начинающиеся с *, принадлежат серверу</translation>
    </message>
    <message>
        <source>the info string would pass its 255 bytes</source>
        <translation>строка info превысила бы свои 255 байт</translation>
    </message>
    <message>
        <source>no text: the server says nothing</source>
        <translation>нет текста: сервер ничего не скажет</translation>
    </message>
</context>
<context>
    <name>StartupWording</name>
    <message>
        <source>the game&apos;s start</source>
        <translation>запуск игры</translation>
    </message>
    <message>
        <source>the start of a map</source>
        <translation>начало карты</translation>
    </message>
    <message>
        <source>the launch line (command %1)</source>
        <translation>строка запуска (команда %1)</translation>
    </message>
    <message>
        <source>The binding of %1 made here is replaced by %2.</source>
        <translation>Назначение клавиши %1, сделанное здесь, заменяет %2.</translation>
    </message>
    <message>
        <source>%1 is set here to &quot;%2&quot;, and %3 sets it to &quot;%4&quot;.</source>
        <translation>%1 здесь получает значение «%2», а %3 ставит «%4».</translation>
    </message>
    <message>
        <source>The binding of %1 made here is cleared by %2.</source>
        <translation>Назначение клавиши %1, сделанное здесь, снимает %2.</translation>
    </message>
    <message>
        <source>Nothing runs this file: %1 has no &quot;exec %2&quot; line.</source>
        <translation>Этот файл ничто не запускает: в %1 нет строки «exec %2».</translation>
    </message>
    <message>
        <source>This file does not run at this start: %1 has no &quot;exec %2&quot; line; the game writes it there when it next saves %1 on quitting.</source>
        <translation>При этом запуске файл не выполняется: в %1 нет строки «exec %2»; игра допишет её туда, когда в следующий раз сохранит %1 при выходе.</translation>
    </message>
    <message>
        <source>Nothing runs this file: the game runs it from %1, which is missing.</source>
        <translation>Этот файл ничто не запускает: игра запускает его из %1, а того файла нет.</translation>
    </message>
    <message>
        <source>The game runs %1, not a file of this name: rename it to %1.</source>
        <translation>Игра запускает %1, а не файл с таким именем: переименуйте его в %1.</translation>
    </message>
    <message>
        <source>The game looks for %1 and, where file names keep their case, does not find this file: rename it to %1.</source>
        <translation>Игра ищет %1 и там, где в именах файлов важен регистр, этот файл не находит: переименуйте его в %1.</translation>
    </message>
    <message>
        <source>&quot;exec %1&quot; runs nothing: the file is in none of the game&apos;s folders.</source>
        <translation>«exec %1» ничего не запускает: такого файла нет ни в одной папке игры.</translation>
    </message>
    <message>
        <source>&quot;exec %1&quot; runs nothing where file names keep their case: the file there is %2.</source>
        <translation>«exec %1» ничего не запускает там, где в именах файлов важен регистр: файл называется %2.</translation>
    </message>
    <message>
        <source>&quot;exec %1&quot; runs nothing: the game runs only .cfg and .rc files, and no name with \, :, ~ or &quot;..&quot;.</source>
        <translation>«exec %1» ничего не запускает: игра выполняет только файлы .cfg и .rc и не принимает имён с \, :, ~ или «..».</translation>
    </message>
    <message>
        <source>%1 does not fit the game&apos;s command buffer: the oldest versions of the game run none of it, later ones run it line by line; what it sets is left out here.</source>
        <translation>%1 не помещается в буфер команд игры: самые старые версии не выполняют из него ничего, более поздние выполняют его построчно; то, что он задаёт, здесь не учтено.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <source>%1 is not a game folder: it holds no cstrike folder and none of the game&apos;s files.</source>
        <translation>%1 — не папка игры: в ней нет ни папки cstrike, ни файлов игры.</translation>
    </message>
    <message>
        <source>The game writes %1 again when it quits and keeps only what it writes itself; lines it does not write, from this one on: %2. Keep them in a file of your own.</source>
        <translation>Игра заново записывает %1 при выходе и сохраняет только то, что пишет сама; строк, которые она не пишет, начиная с этой: %2. Держите их в своём файле.</translation>
    </message>
    <message>
        <source>The launch line&apos;s commands never run: no file the game runs at start says &quot;%1&quot;, which %2 does as the game ships it.</source>
        <translation>Команды строки запуска не выполняются никогда: ни один файл, который игра выполняет при запуске, не содержит «%1», а %2 в том виде, в каком его ставит игра, содержит.</translation>
    </message>
</context>
<context>
    <name>ToolRefusals</name>
    <message>
        <source>Type a name for the alias.</source>
        <translation>Введите имя скрипта.</translation>
    </message>
    <message>
        <source>The alias name must be one word, without blanks.</source>
        <translation>Имя скрипта должно быть одним словом, без пробелов.</translation>
    </message>
    <message>
        <source>The alias name cannot hold &quot;/&quot;.</source>
        <translation>В имени скрипта не может быть «/».</translation>
    </message>
    <message>
        <source>Choose the key for the alias.</source>
        <translation>Выберите клавишу для скрипта.</translation>
    </message>
    <message>
        <source>Choose an entry from the list.</source>
        <translation>Выберите вариант из списка.</translation>
    </message>
    <message>
        <source>Type the message text.</source>
        <translation>Введите текст послания.</translation>
    </message>
    <message>
        <source>The message cannot hold &quot;;&quot;: the game would end the command there.</source>
        <translation>В послании не может быть «;»: игра закончит на нём команду.</translation>
    </message>
    <message>
        <source>The message cannot hold &quot;//&quot;: the game would drop all after it.</source>
        <translation>В послании не может быть «//»: игра отбросит всё после них.</translation>
    </message>
    <message>
        <source>Choose the key for the message.</source>
        <translation>Выберите клавишу для послания.</translation>
    </message>
</context>
<context>
    <name>quorbind::ChatCommands</name>
    <message>
        <source>The game would not send this message: it skips the words before the first one that starts with a Latin letter, a digit or a sign.</source>
        <translation>Игра не отправит это сообщение: она пропускает слова, пока не встретит слово, начинающееся с латинской буквы, цифры или знака.</translation>
    </message>
    <message>
        <source>The game would send only &quot;</source>
        <translation>Игра отправит только «</translation>
    </message>
    <message>
        <source>&quot;: it skips the words before the first one that starts with a Latin letter, a digit or a sign.</source>
        <translation>»: она пропускает слова, пока не встретит слово, начинающееся с латинской буквы, цифры или знака.</translation>
    </message>
    <message>
        <source> Start the message with such a character, for example &quot;- </source>
        <translation> Начните сообщение с такого символа, например «- </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>».</translation>
    </message>
</context>
<context>
    <name>quorbind::CheckCommands</name>
    <message>
        <source>No problems found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
</context>
<context>
    <name>quorbind::ConvertCommands</name>
    <message>
        <source>Con&amp;vert to game version…</source>
        <translation>Перевести на &amp;другую версию игры…</translation>
    </message>
    <message>
        <source>Convert the script from %1 to:</source>
        <translation>Перевести скрипт с %1 на:</translation>
    </message>
    <message>
        <source>Convert the script all the same?</source>
        <translation>Всё равно перевести скрипт?</translation>
    </message>
    <message>
        <source>A key would buy something else. Convert the script all the same?</source>
        <translation>Клавиша купила бы другое. Всё равно перевести скрипт?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Перевести</translation>
    </message>
</context>
<context>
    <name>quorbind::FileCommands</name>
    <message>
        <source>Config files</source>
        <translation>Файлы настроек</translation>
    </message>
    <message>
        <source>Config files *.cs</source>
        <translation>Файлы настроек *.cs</translation>
    </message>
    <message>
        <source>default config files *.cfg</source>
        <translation>Файлы настроек по умолчанию *.cfg</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>The name of %1 ends in &quot;.txt&quot;, which Windows does not show: the folder lists it as %2, but the game looks for %2 itself and will not run this file. Save the script as %2: File → Save As.</source>
        <translation>Имя файла %1 кончается на «.txt», которое Windows не показывает: в папке он виден как %2, но игра ищет сам %2 и этот файл не выполнит. Сохраните скрипт как %2: Файл → Сохранить как.</translation>
    </message>
</context>
<context>
    <name>quorbind::GeneralControlsTab</name>
    <message>
        <source>not set</source>
        <translation>не задана</translation>
    </message>
</context>
<context>
    <name>quorbind::HelpWindow</name>
    <message>
        <source>Help (Помощь)</source>
        <translation>Help (Помощь)</translation>
    </message>
</context>
<context>
    <name>quorbind::KeyPicker</name>
    <message>
        <source>&quot;</source>
        <translation>«</translation>
    </message>
    <message>
        <source>&quot; names no key: pick a key from the list or clear the field.</source>
        <translation>» — не название клавиши: выберите клавишу из списка или очистите поле.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Нажмите клавишу…</translation>
    </message>
</context>
<context>
    <name>quorbind::KeyboardPicture</name>
    <message>
        <source>Movement</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Циклы</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>bound more than once</source>
        <translation>назначена несколько раз</translation>
    </message>
    <message>
        <source>: not bound</source>
        <translation>: не назначена</translation>
    </message>
</context>
<context>
    <name>quorbind::KeyboardView</name>
    <message>
        <source>ran</source>
        <translation>выполнена</translation>
    </message>
    <message>
        <source>sent to the server</source>
        <translation>отправлена серверу</translation>
    </message>
    <message>
        <source>for the game server</source>
        <translation>для игрового сервера</translation>
    </message>
    <message>
        <source>alias</source>
        <translation>алиас</translation>
    </message>
    <message>
        <source>alias defined</source>
        <translation>алиас задан</translation>
    </message>
    <message>
        <source>key bound</source>
        <translation>клавиша назначена</translation>
    </message>
    <message>
        <source>key freed</source>
        <translation>клавиша освобождена</translation>
    </message>
    <message>
        <source>set</source>
        <translation>установлена</translation>
    </message>
    <message>
        <source>value shown</source>
        <translation>значение показано</translation>
    </message>
    <message>
        <source>info set</source>
        <translation>инфо установлено</translation>
    </message>
    <message>
        <source>held</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>let go</source>
        <translation>отпущена</translation>
    </message>
    <message>
        <source>next frame</source>
        <translation>следующий кадр</translation>
    </message>
    <message>
        <source>file run</source>
        <translation>файл выполнен</translation>
    </message>
    <message>
        <source>printed</source>
        <translation>выведено</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отклонена</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>line </source>
        <translation>строка </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>The script never ends: the game hangs (</source>
        <translation>Скрипт не завершается, игра зависнет (</translation>
    </message>
    <message>
        <source>Keys bound: </source>
        <translation>Назначено клавиш: </translation>
    </message>
    <message>
        <source>Press </source>
        <translation>Нажатие </translation>
    </message>
    <message>
        <source>Release </source>
        <translation>Отпускание </translation>
    </message>
    <message>
        <source>Turn </source>
        <translation>Поворот </translation>
    </message>
    <message>
        <source>  nothing runs</source>
        <translation>  ничего не выполняется</translation>
    </message>
    <message>
        <source>frame </source>
        <translation>кадр </translation>
    </message>
    <message>
        <source>  … and more commands: </source>
        <translation>  … и ещё команд: </translation>
    </message>
    <message>
        <source>  FREEZE: the commands never end and the game hangs; aliases </source>
        <translation>  ЗАВИСАНИЕ: команды не кончаются, игра зависнет; алиасы </translation>
    </message>
    <message>
        <source>  still running after frames: </source>
        <translation>  всё ещё выполняется после кадров: </translation>
    </message>
    <message>
        <source>  changed: </source>
        <translation>  изменено: </translation>
    </message>
    <message>
        <source>PNG picture|*.png</source>
        <translation>Рисунок PNG|*.png</translation>
    </message>
    <message>
        <source>Cannot create file </source>
        <translation>Не удалось записать файл </translation>
    </message>
    <message>
        <source>said</source>
        <translation>сказано</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Click a key, or move to it with the arrow keys and press Space, to see the commands it runs.</source>
        <translation>Щёлкните клавишу или выберите её стрелками и нажмите пробел: здесь появятся выполненные команды.</translation>
    </message>
</context>
<context>
    <name>quorbind::ReadCommands</name>
    <message>
        <source>Read settings from script</source>
        <translation>Прочитать настройки из скрипта</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Переключить на %1</translation>
    </message>
</context>
<context>
    <name>quorbind::RecentMenu</name>
    <message>
        <source>&amp;Recent files</source>
        <translation>Последние &amp;файлы</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it is taken off the list of recent files.</source>
        <translation>Файла %1 больше нет; он убран из списка последних файлов.</translation>
    </message>
</context>
<context>
    <name>quorbind::SharedKeyMarks</name>
    <message>
        <source>%1 is also picked for: %2</source>
        <translation>Клавиша %1 выбрана также для: %2</translation>
    </message>
</context>
<context>
    <name>quorbind::UndoOffer</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation>&amp;Отменить: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be undone.</source>
        <translation>«%1»: можно отменить.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Redo </source>
        <translation>&amp;Вернуть: </translation>
    </message>
</context>
</TS>
