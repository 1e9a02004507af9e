#include "ui/languageswitch.h"

#include "ui/captions.h"
#include "ui/cycletab.h"
#include "ui/mainwindow.h"

#include <QRadioButton>

namespace quorbind {

const LanguageCaption LanguageCaptions[LanguageCaptionCount] = {
    {u"Label1", u"Main Controls", u"Главные кнопки"},                           // 1
    {u"Label2", u"Slot binding", u"Слоты оружия"},                              // 2
    {u"Label3", u"Slot 1", u"Слот 1"},                                          // 3
    {u"Label4", u"Slot 2", u"Слот 2"},                                          // 4
    {u"Label5", u"Slot 3", u"Слот 3"},                                          // 5
    {u"Label6", u"Slot 4", u"Слот 4"},                                          // 6
    {u"Label7", u"Slot 5", u"Слот 5"},                                          // 7
    {u"Label8", u"Slot 6", u"Слот 6"},                                          // 8
    {u"Label9", u"Slot 7", u"Слот 7"},                                          // 9
    {u"Label10", u"Slot 8", u"Слот 8"},                                         // 10
    {u"Label11", u"Slot 9", u"Слот 9"},                                         // 11
    {u"Label12", u"Slot 10", u"Слот 10"},                                       // 12
    {u"Label13", u"Movement buttons", u"Управление движением"},                 // 13
    {u"Label14", u"Move forward ", u"Идти вперед "},                            // 14
    {u"Label15", u"Move backward ", u"Идти назад "},                            // 15
    {u"Label16", u"Strafe left ", u"Идти влево "},                              // 16
    {u"Label17", u"Strafe right ", u"Идти вправо "},                            // 17
    {u"Label18", u"Jump ", u"Прыжок "},                                         // 18
    {u"Label19", u"Jump && duck", u"Прыжок с присядом"},                        // 19
    {u"Label20", u"Duck ", u"Присесть"},                                        // 20
    {u"GroupBox1", u"Buy buttons  ", u"Кнопки покупки "},                       // 21
    {u"Label21", u"Buy menu", u"Меню покупки"},                                 // 22
    {u"Label22", u"Primary ammo", u"Автоматные"},                               // 23
    {u"Label23", u"Secondary ammo", u"Пистолетные"},                            // 24
    {u"Label24", u"Equipment", u"Снаряжение"},                                  // 25
    {u"Label25", u"General Controls ", u"Основные кнопки"},                     // 26
    {u"GroupBox2", u"Weapon controls ", u"Управление оружием "},                // 27
    {u"Label26", u"Next weapon ", u"Следующее оружие"},                         // 28
    {u"Label27", u"Previous weapon", u"Предыдущее оружие"},                     // 29
    {u"Label28", u"Last used weapon", u"Последнее оружие"},                     // 30
    {u"Label29", u"Rifle - pistol", u"Винтовка <->"},                           // 31
    {u"Label30", u"switch", u"Пистолет"},                                       // 32
    {u"GroupBox3", u"Other buttons ", u"Другие кнопки "},                       // 33
    {u"Label31", u"Use", u"Использовать"},                                      // 34
    {u"Label32", u"Drop weapon", u"Выкинуть"},                                  // 35
    {u"Label33", u"Reload", u"Перезарядка"},                                    // 36
    {u"Label34", u"Sensitivity ", u"Сенса мыши"},                               // 37
    {u"Label35", u"Name ", u"Имя"},                                             // 38
    {u"Label36", u"Buy weapons ", u"Покупка оружия"},                           // 39
    {u"GroupBox4", u"Pistols ", u"Пистолеты "},                                 // 40
    {u"Label37", u"K&&M .45 Tactical ", u"Ментовский "},                        // 41
    {u"Label38", u"9X19mm Sidearm ", u"Терроровский "},                         // 42
    {u"Label39", u"Night Hawk .50C ", u"Дезерт "},                              // 43
    {u"Label40", u"228 Compact ", u"Макаров "},                                 // 44
    {u"Label41", u".40 Dual Elites ", u"Беретты "},                             // 45
    {u"Label42", u"ES Five-Seven ", u"или 5-7 "},                               // 46
    {u"GroupBox5", u"Shotguns ", u"Шотганы "},                                  // 47
    {u"Label43", u"Leone 12 Gauge Super ", u"Шотган "},                         // 48
    {u"Label44", u"Leone YG1265 Auto Shotgun ", u"Автошотган "},                // 49
    {u"GroupBox6", u"Sub-machineguns ", u"Автоматы "},                          // 50
    {u"Label45", u"K&&M Sub-machinegun ", u"мп5 (3-1) "},                       // 51
    {u"Label46", u"Schmidt Machine Pistol ", u"Ментовкий или "},                // 52
    {u"Label47", u"Ingram MAC-10 ", u"терроровский узи "},                      // 53
    {u"Label48", u"ES C90 ", u"Трещетка "},                                     // 54
    {u"Label49", u"K&&M UMP45 ", u"УМП 45 (3-5) "},                             // 55
    {u"Label50", u"Buy weapons ", u"Покупка оружия "},                          // 56
    {u"GroupBox7", u"Rifles ", u"Винтовки "},                                   // 57
    {u"Label51", u"CV-47 ", u"Калаш или "},                                     // 58
    {u"Label52", u"Maverick M4A1 Carabine ", u"ментовка "},                     // 59
    {u"Label53", u"Kreig 552 Commando ", u"4-2 или "},                          // 60
    {u"Label54", u"Bullpup ", u"ауг "},                                         // 61
    {u"Label55", u"Schmidt Scout ", u"Пукалка "},                               // 62
    {u"Label56", u"Magnum Sniper Rifle ", u"Слонобой "},                        // 63
    {u"Label57", u"D3/AU-1 Semi-Auto Sniper Rifle ", u"Ламерка терроровская "}, // 64
    {u"Label58", u"Kreig 550 Commando ", u"или ментовская "},                   // 65
    {u"GroupBox8", u"Machineguns ", u"Пулеметы "},                              // 66
    {u"Label59", u"ES M249 Para ", u"Жопорвун "},                               // 67
    {u"GroupBox9", u"Equipment ", u"Снаряжение "},                              // 68
    {u"Label60", u"HE Grenade ", u"Грена "},                                    // 69
    {u"Label61", u"FB Grenade ", u"Флэшка "},                                   // 70
    {u"Label62", u"Smoke Grenade ", u"Дымовуха "},                              // 71
    {u"Label63", u"Kevlar Vest&&Helmet ", u"Броня со шлемом "},                 // 72
    {u"Label64", u"Kevlar Vest ", u"Броня "},                                   // 73
    {u"Label65", u"Defusal Kit ", u"Кусачки "},                                 // 74
    {u"Label66", u"HightVision Goggles ", u"Очки "},                            // 75
    {u"Label67", u"Choose team", u"Выбор команды"},                             // 76
    {u"Label68", u"View scores", u"Счет"},                                      // 77
    {u"Label69", u"Attack", u"Атака"},                                          // 78
    {u"Label70", u"Special Attack", u"Приближение"},                            // 79
    {u"Label71", u"Nightvision on/off", u"Включить очки"},                      // 80
    {u"Label72", u"Cancel reload", u"Отмена перезарядки"},                      // 81
    {u"Label75", u"Compund aliases", u"Сложные скрипты"},                       // 82
    {u"Label76", u"Alias name", u"Имя скрипта"},                                // 83
    {u"Label77", u"Primary weapon", u"Первичное оружие"},                       // 84
    {u"Label78", u"Secondary weapon", u"Вторичное оружие"},                     // 85
    {u"Label79", u"Primary clips", u"Патроны"},                                 // 86
    {u"Label80", u"Secondary clips", u"Патроны"},                               // 87
    {u"Label81", u"Armor", u"Броня"},                                           // 88
    {u"Label82", u"Flashbangs", u"Флэшка"},                                     // 89
    {u"Label83", u"Alias button", u"Кнопка"},                                   // 90
    {u"GroupBox10", u"Info options ", u"Информация "},                          // 91
    {u"cbMission", u"Mission Briefing", u"Цель миссии"},                        // 92
    {u"cbLeftH", u"Left hand", u"Левая рука"},                                  // 93
    {u"cbHelp", u"Autohelp", u"Автопомощь"},                                    // 94
    {u"cbVGUI", u"VGUI menus", u"VGUI меню"},                                   // 95
    {u"cbCross", u"Observer crosshair", u"Спектаторский прицел"},               // 96
    {u"CheckHE", u"HE grenade", u"Грена"},                                      // 97
    {u"CheckSG", u"Smoke grenade", u"Дымовуха"},                                // 98
    {u"CheckDK", u"Defusal Kit", u"Кусачки"},                                   // 99
    {u"CheckNVG", u"Nightvision goggles", u"Очки"},                             // 100
    {u"bbGen", u"Generate bind", u"Создать"},                                   // 101
    {u"bbErase", u"Clear field", u"Очистить"},                                  // 102
    {u"bbClose", u"Exit", u"Выход"},                                            // 103
    {u"bbCompile", u"Create", u"Создать"},                                      // 104
    {u"bbClear", u"Clear", u"Очистить"},                                        // 105
    {u"Label85", u"Cycle names", u"Имена"},                                     // 106
    {u"Label98", u"Next value", u"Next value"},                                 // 107
    {u"Label99", u"Previous value", u"Previous value"},                         // 108
    {u"GroupBox12", u"Chat", u"Разговор"},                                      // 109
    {u"Label100", u"Say to all", u"Сказать всем"},                              // 110
    {u"Label101", u"Say to teammates", u"Сказать своим"},                       // 111
    {u"Label102", u"Use voice communication", u"Сказать по микрофону"},         // 112
    {u"Label103", u"Standard Radio Messages", u"Стандартные радиокоманды"},     // 113
    {u"Label104", u"Group Radio Messages", u"Групповые радиокоманды"},          // 114
    {u"Label105", u"Report Radio Messages", u"Отчетные радиокоманды"},          // 115
    {u"Label106", u"Activate in-game GUI", u"Показать GUI-меню"},               // 116
    {u"GroupBox13", u"Other", u"Разное"},                                       // 117
    {u"Label107", u"Mission briefing", u"Цель миссии"},                         // 118
    {u"Label108", u"Flashlight on/off", u"Фонарик"},                            // 119
    {u"Label109", u"Spray logo", u"Нарисовать"},                                // 120
    {u"Label110", u"Message text:", u"Текст послания"},                         // 121
    {u"CheckTeam", u"Team message", u"Сказать команде"},                        // 122
    {u"Label111", u"Bounded key", u"Кнопка"},                                   // 123
    {u"bbSay", u"Insert script", u"Вставить"},                                  // 124
    {u"bbCheck", u"Check", u"Проверить"},
};

namespace {

void writeCaptions(MainWindow &form, int first, int end) {
    for (int at = first; at < end; ++at) {
        const LanguageCaption &entry = LanguageCaptions[at];
        auto *control = form.findChild<QWidget *>(QString::fromUtf16(entry.objectName));
        Q_ASSERT_X(control, "switchLanguage", "every captioned control exists");
        if (control)
            setCaption(control,
                       QString::fromUtf16(form.LangRussian ? entry.russian : entry.english));
    }
}

} // namespace

void switchLanguage(MainWindow &form) {
    form.LangRussian = !form.LangRussian;
    writeCaptions(form, 0, NamesModeStep);
    // Selecting names mode runs its handler only when the mode changes; it reads LangRussian,
    // which already holds the new language.
    form.cycleTab()->RadioButton1->setChecked(true);
    writeCaptions(form, NamesModeStep, LanguageCaptionCount);
}

} // namespace quorbind
