#include "ui/languageswitch.h"

#include "ui/captions.h"
#include "ui/cycletab.h"
#include "ui/formcontrols.h"
#include "ui/language.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

namespace quorbind {

namespace {

// A control other than an action's label or an info option whose caption follows the
// language, with its two texts in caption notation ("&&" shows one ampersand).
struct LanguageCaption {
    const char16_t *objectName;
    const char16_t *english;
    const char16_t *russian;
};

constexpr LanguageCaption OtherCaptions[] = {
    {u"Label1", u"Main Controls", u"Главные кнопки"},
    {u"Label2", u"Slot binding", u"Слоты оружия"},
    {u"Label13", u"Movement buttons", u"Управление движением"},
    {u"GroupBox1", u"Buy buttons  ", u"Кнопки покупки "},
    {u"Label25", u"General Controls ", u"Основные кнопки"},
    {u"GroupBox2", u"Weapon controls ", u"Управление оружием "},
    {u"GroupBox3", u"Other buttons ", u"Другие кнопки "},
    {u"Label34", u"Sensitivity ", u"Сенса мыши"},
    {u"Label35", u"Name ", u"Имя"},
    {u"Label36", u"Buy weapons ", u"Покупка оружия"},
    {u"GroupBox4", u"Pistols ", u"Пистолеты "},
    {u"GroupBox5", u"Shotguns ", u"Шотганы "},
    {u"GroupBox6", u"Sub-machineguns ", u"Автоматы "},
    {u"Label50", u"Buy weapons ", u"Покупка оружия "},
    {u"GroupBox7", u"Rifles ", u"Винтовки "},
    {u"GroupBox8", u"Machineguns ", u"Пулеметы "},
    {u"GroupBox9", u"Equipment ", u"Снаряжение "},
    {u"Label75", u"Compund aliases", u"Сложные скрипты"},
    {u"Label76", u"Alias name", u"Имя скрипта"},
    {u"Label77", u"Primary weapon", u"Первичное оружие"},
    {u"Label78", u"Secondary weapon", u"Вторичное оружие"},
    {u"Label79", u"Primary clips", u"Патроны"},
    {u"Label80", u"Secondary clips", u"Патроны"},
    {u"Label81", u"Armor", u"Броня"},
    {u"Label82", u"Flashbangs", u"Флэшка"},
    {u"GroupBox10", u"Info options ", u"Информация "},
    {u"CheckHE", u"HE grenade", u"Грена"},
    {u"CheckSG", u"Smoke grenade", u"Дымовуха"},
    {u"CheckDK", u"Defusal Kit", u"Кусачки"},
    {u"CheckNVG", u"Nightvision goggles", u"Очки"},
    {u"bbGen", u"Generate bind", u"Создать"},
    {u"bbErase", u"Clear field", u"Очистить"},
    {u"bbClose", u"Exit", u"Выход"},
    {u"bbCompile", u"Create", u"Создать"},
    {u"bbClear", u"Clear", u"Очистить"},
    {u"Label85", u"Cycle names", u"Имена"},
    {u"GroupBox12", u"Chat", u"Разговор"},
    {u"GroupBox13", u"Other", u"Разное"},
    {u"Label110", u"Message text:", u"Текст послания"},
    {u"CheckTeam", u"Team message", u"Сказать команде"},
    {u"bbSay", u"Insert script", u"Вставить"},
    {u"bbCheck", u"Check", u"Проверить"},
    {u"bbAlias", u"Insert alias", u"Вставить скрипт"},
    {u"BitBtn1", u"Clear all", u"Сбросить"},
    {u"Button1", u"About", u"О программе"},
    {u"RadioButton1", u"Names ", u"Имена "},
    {u"RadioButton2", u"Sensitivity", u"Сенса"},
    {u"GroupBox11", u"Names ", u"Имена "},
    {u"bbNames", u"Generate", u"Создать"},
    // The tabs, by their pages.
    {u"TabSheet1", u"Main Controls", u"Главные"},
    {u"TabSheet2", u"General Controls", u"Основные"},
    {u"TabSheet3", u"Weapons", u"Оружие"},
    {u"TabSheet4", u"Weapons", u"Оружие"},
    {u"TabSheet5", u"Config", u"Конфиг"},
    {u"TabSheet6", u"aliases", u"Скрипты"},
    {u"TabSheet7", u"Cycle aliases", u"Циклы"},
    {u"TabSheet8", u"Chat && other", u"Чат и разное"},
    // The menu.
    {u"File1", u"&File", u"&Файл"},
    {u"Open1", u"&Open", u"&Открыть"},
    {u"Save1", u"&Save", u"&Сохранить"},
    {u"SaveAs1", u"Save &As", u"Сохранить &как"},
    {u"CheckScript1", u"&Check script", u"&Проверить скрипт"},
    {u"KeyboardPicture1", u"&Keyboard picture", u"&Клавиатура"},
    {u"ExportKeyboardPicture1", u"Export keyboard picture\u2026",
     u"Сохранить картинку клавиатуры\u2026"},
    {u"Exit1", u"&Exit", u"&Выход"},
    {u"Help1", u"&Help", u"&Справка"},
    {u"Help2", u"Help", u"Справка"},
    {u"About1", u"&About...", u"&О программе..."},
    {u"bbRead", u"Read", u"Прочитать"},
};

// Menus and menu commands that follow the language.
constexpr LanguageCaption MenuCaptions[] = {
    {u"Edit1", u"&Edit", u"&Правка"},
    {u"Presets1", u"&Presets", u"&Наборы"},
    {u"GameDefaults1", u"Game defaults", u"Настройки игры по умолчанию"},
};

// The About and help windows' words; a window's own name stands for its title.
constexpr LanguageCaption SecondaryCaptions[] = {
    {u"AboutBox", u"About", u"О программе"},
    {u"Label1", u"Quorbind created by Old Dalvorenk (Oldie)",
     u"Quorbind создал Old Dalvorenk (Oldie)"},
    {u"BitBtn1", u"&Close", u"&Закрыть"},
};

// Tooltips of controls that are not actions' pickers.
constexpr LanguageCaption ToolTips[] = {
    {u"EncodingButton", u"The encoding the script is saved in",
     u"Кодировка, в которой сохраняется скрипт"},
};

// Writes a caption on a control, a menu, a menu command or a tab's page (the tab's title).
void writeCaption(QObject *target, const QString &caption) {
    if (auto *action = qobject_cast<QAction *>(target)) {
        action->setText(caption);
    } else if (auto *menu = qobject_cast<QMenu *>(target)) {
        menu->setTitle(caption);
    } else if (auto *window = qobject_cast<QWidget *>(target); window && window->isWindow()) {
        window->setWindowTitle(caption);
    } else if (auto *widget = qobject_cast<QWidget *>(target)) {
        // A tab's page sits in the tab widget's stack; its caption is the tab's title.
        QWidget *stack = widget->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(widget) >= 0)
            tabs->setTabText(tabs->indexOf(widget), caption);
        else
            setCaption(widget, caption);
    }
}

} // namespace

void followLanguage(QWidget *secondary, const Language &language) {
    QObject::connect(&language, &Language::changed, secondary, [secondary](bool russian) {
        for (const LanguageCaption &entry : SecondaryCaptions) {
            const QString name = QString::fromUtf16(entry.objectName);
            QObject *control =
                secondary->objectName() == name ? secondary : secondary->findChild<QObject *>(name);
            if (control)
                writeCaption(control, QString::fromUtf16(russian ? entry.russian : entry.english));
        }
    });
}

LanguageCaptions::LanguageCaptions(QWidget *window, const FormControls &controls, CycleTab *cycle,
                                   Language &language)
    : QObject(&language), m_window(window), m_controls(controls), m_cycle(cycle),
      m_language(language) {
    connect(&language, &Language::changed, this, &LanguageCaptions::writeAll);
    // The language kept from the last run was set before the tabs had their controls.
    if (language.isRussian())
        writeAll();
}

void LanguageCaptions::writeAll() {
    const bool russian = m_language.isRussian();
    for (const ActionInfo &action : actions()) {
        const ActionCaption &caption = action.caption;
        if (QLabel *label = m_controls.label(action.id, 0))
            setCaption(label, (russian ? caption.russian : caption.english).toString());
        if (QLabel *label = m_controls.label(action.id, 1))
            setCaption(label, (russian ? caption.russian2 : caption.english2).toString());
    }
    for (const InfoOptionInfo &option : InfoOptions) {
        if (QCheckBox *box = m_controls.infoBox(option.id))
            setCaption(box, (russian ? option.russian : option.english).toString());
    }
    for (const LanguageCaption &entry : OtherCaptions) {
        QObject *control = m_window->findChild<QObject *>(QString::fromUtf16(entry.objectName));
        Q_ASSERT_X(control, "LanguageCaptions", "every captioned control exists");
        if (control)
            writeCaption(control, QString::fromUtf16(russian ? entry.russian : entry.english));
    }
    for (const LanguageCaption &entry : ToolTips) {
        if (auto *control = m_window->findChild<QWidget *>(QString::fromUtf16(entry.objectName)))
            control->setToolTip(QString::fromUtf16(russian ? entry.russian : entry.english));
    }
    for (const LanguageCaption &entry : MenuCaptions) {
        const QString text = QString::fromUtf16(russian ? entry.russian : entry.english);
        QObject *item = m_window->findChild<QObject *>(QString::fromUtf16(entry.objectName));
        Q_ASSERT_X(item, "LanguageCaptions", "every captioned menu item exists");
        if (auto *menu = qobject_cast<QMenu *>(item))
            menu->setTitle(text);
        else if (auto *action = qobject_cast<QAction *>(item))
            action->setText(text);
    }
    // Selecting names mode relabels the cycle tab only when the mode changes; its heading
    // then takes the new language.
    m_cycle->RadioButton1->setChecked(true);
}

} // namespace quorbind
