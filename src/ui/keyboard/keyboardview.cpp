#include "ui/keyboard/keyboardview.h"

#include "console/reading/keytable.h"
#include "console/running/bindkind.h"
#include "ui/files/dialogs.h"
#include "ui/keyboard/keyboardpicture.h"
#include "ui/widgets/textareas.h"
#include "wording/simulationwording.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

struct Words {
    const char16_t *english;
    const char16_t *russian;
};

QString say(const Words &words, bool russian) {
    return QString::fromUtf16(russian ? words.russian : words.english);
}

Words outcomeWords(CommandOutcome outcome) {
    switch (outcome) {
    case CommandOutcome::Ran:
        return {u"ran", u"выполнена"};
    case CommandOutcome::SentToServer:
        return {u"sent to the server", u"отправлена серверу"};
    case CommandOutcome::GameCommand:
        return {u"for the game server", u"для игрового сервера"};
    case CommandOutcome::RanAlias:
        return {u"alias", u"алиас"};
    case CommandOutcome::DefinedAlias:
        return {u"alias defined", u"алиас задан"};
    case CommandOutcome::Bound:
        return {u"key bound", u"клавиша назначена"};
    case CommandOutcome::Unbound:
        return {u"key freed", u"клавиша освобождена"};
    case CommandOutcome::SetVariable:
        return {u"set", u"установлена"};
    case CommandOutcome::ShowedVariable:
        return {u"value shown", u"значение показано"};
    case CommandOutcome::SetInfo:
        return {u"info set", u"инфо установлено"};
    case CommandOutcome::Pressed:
        return {u"held", u"нажата"};
    case CommandOutcome::Released:
        return {u"let go", u"отпущена"};
    case CommandOutcome::Waited:
        return {u"next frame", u"следующий кадр"};
    case CommandOutcome::Executed:
        return {u"file run", u"файл выполнен"};
    case CommandOutcome::Echoed:
        return {u"printed", u"выведено"};
    case CommandOutcome::Said:
        return {u"said", u"сказано"};
    case CommandOutcome::Refused:
        return {u"refused", u"отклонена"};
    }
    return {u"ran", u"выполнена"};
}

QString shown(const std::optional<QString> &value, bool russian) {
    return value ? u'"' + *value + u'"' : (russian ? u"(нет)"_s : u"(none)"_s);
}

QString placeText(const ScriptPlace &place, bool russian) {
    return (place.file.isEmpty() ? QString() : place.file + u' ') +
           (russian ? u"строка "_s : u"line "_s) + QString::number(place.line);
}

} // namespace

KeyboardView::KeyboardView(QWidget *parent)
    : QWidget(parent), m_picture(new KeyboardPicture(this)), m_status(new QLabel(this)),
      m_reset(new QPushButton(this)), m_log(new QPlainTextEdit(this)), m_settle(new QTimer(this)) {
    setObjectName(u"KeyboardView"_s);
    m_status->setObjectName(u"KeyboardStatus"_s);
    m_status->setWordWrap(true);
    m_reset->setObjectName(u"KeyboardReset"_s);
    m_log->setObjectName(u"KeyboardLog"_s);
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_status, 1);
    bar->addWidget(m_reset);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 3);
    layout->addLayout(bar);
    layout->addWidget(m_log, 2);

    connect(m_settle, &QTimer::timeout, this, &KeyboardView::runScript);
    connect(m_reset, &QPushButton::clicked, this, &KeyboardView::reset);
    connect(m_picture, &KeyboardPicture::keyClicked, this, &KeyboardView::clickKey);
    applyCaptions();
    runScript();
}

void KeyboardView::setScript(const QString &text, const QString &folder) {
    m_text = text;
    m_folder = folder;
    m_settle->start();
}

void KeyboardView::follow(QPlainTextEdit *area, std::function<QString()> folder) {
    m_followed = area;
    m_followedFolder = std::move(folder);
    connect(area, &QPlainTextEdit::textChanged, this, [this] {
        setScript(exactText(m_followed), m_followedFolder ? m_followedFolder() : QString());
    });
    setScript(exactText(area), m_followedFolder ? m_followedFolder() : QString());
}

void KeyboardView::runPendingScript() {
    if (m_settle->isActive()) {
        m_settle->stop();
        runScript();
    }
}

void KeyboardView::setRussian(bool russian) {
    m_russian = russian;
    m_picture->setRussian(russian);
    applyCaptions();
    showStatus(m_scriptStep);
}

void KeyboardView::applyCaptions() {
    m_reset->setText(m_russian ? u"Сброс"_s : u"Reset"_s);
    m_log->setPlaceholderText(m_russian ? u"Щёлкните клавишу: здесь появятся выполненные команды."_s
                                        : u"Click a key to see the commands it runs."_s);
    setWindowTitle(m_russian ? u"Клавиатура"_s : u"Keyboard"_s);
}

void KeyboardView::runScript() {
    m_simulator = ConsoleSimulator();
    if (!m_folder.isEmpty())
        m_simulator.setFileReader(ConsoleSimulator::filesIn(m_folder));
    m_scriptStep = m_simulator.runScript(m_text);
    m_log->clear();
    showStatus(m_scriptStep);
    showFaces();
}

void KeyboardView::reset() {
    m_settle->stop();
    runScript();
}

void KeyboardView::showStatus(const SimulationStep &step) {
    const bool ru = m_russian;
    QString text;
    if (step.end == SimulationStep::End::Froze)
        text = (ru ? u"Скрипт не завершается, игра зависнет ("_s
                   : u"The script never ends: the game hangs ("_s) +
               placeText(step.freezePlace, ru) + u"; "_s + step.freezeChain.join(u" \u2192 "_s) +
               u")."_s;
    else
        text = (ru ? u"Назначено клавиш: "_s : u"Keys bound: "_s) +
               QString::number(m_simulator.state().binds.size());
    m_status->setText(text);
}

void KeyboardView::showFaces() {
    const ConsoleState &state = m_simulator.state();
    QHash<QString, KeyFace> faces;
    for (auto it = state.binds.cbegin(); it != state.binds.cend(); ++it) {
        const BindSummary summary = summarizeBind(it->text, state);
        KeyFace face;
        face.label = summary.label;
        face.kind = summary.kind;
        face.bindText = it->text;
        face.boundTwice = state.timesBound.value(it.key()) > 1;
        faces.insert(engineKeyName(it.key()), face);
    }
    m_picture->setFaces(std::move(faces));
}

void KeyboardView::clickKey(const QString &key) {
    runPendingScript();
    // A turn of the wheel reaches the game as a press and its release at once.
    if (key.startsWith(u"MWHEEL")) {
        logStep(m_simulator.pressAndRelease(key));
    } else {
        logStep(m_simulator.press(key));
        logStep(m_simulator.release(key));
    }
    m_log->appendPlainText(QString());
    showFaces();
}

void KeyboardView::logStep(const SimulationStep &step) {
    const bool ru = m_russian;
    const Words title = step.kind == SimulationStep::Kind::Press ? Words{u"Press ", u"Нажатие "}
                        : step.kind == SimulationStep::Kind::Release
                            ? Words{u"Release ", u"Отпускание "}
                            : Words{u"Turn ", u"Поворот "};
    QStringList lines;
    lines << say(title, ru) + step.key + u':';
    if (step.commands.isEmpty() && step.end == SimulationStep::End::Finished)
        lines << (ru ? u"  ничего не выполняется"_s : u"  nothing runs"_s);
    for (const SimulatedCommand &command : step.commands) {
        QString line = u"  "_s + (ru ? u"кадр "_s : u"frame "_s) +
                       QString::number(command.frame + 1) + u", "_s + placeText(command.place, ru) +
                       u": "_s + command.text + u"  \u2014 "_s +
                       say(outcomeWords(command.outcome), ru);
        if (const QString detail = commandDetail(command); !detail.isEmpty())
            line += u": "_s + detail;
        lines << line;
    }
    if (step.commandsRun > step.commands.size())
        lines << (ru ? u"  … и ещё команд: "_s : u"  … and more commands: "_s) +
                     QString::number(step.commandsRun - step.commands.size());
    if (step.end == SimulationStep::End::Froze)
        lines << (ru ? u"  ЗАВИСАНИЕ: команды не кончаются, игра зависнет; алиасы "_s
                     : u"  FREEZE: the commands never end and the game hangs; aliases "_s) +
                     step.freezeChain.join(u" \u2192 "_s);
    else if (step.end == SimulationStep::End::StillRunning)
        lines << (ru ? u"  всё ещё выполняется после кадров: "_s
                     : u"  still running after frames: "_s) +
                     QString::number(step.frames);
    for (const StateChange &change : step.changes)
        lines << (ru ? u"  изменено: "_s : u"  changed: "_s) + change.name + u' ' +
                     shown(change.before, ru) + u" \u2192 "_s + shown(change.after, ru);
    m_log->appendPlainText(lines.join(u'\n'));
}

QImage KeyboardView::renderPicture(int width) const {
    const QSize hint = m_picture->sizeHint();
    const QSize size(width, width * hint.height() / hint.width());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    m_picture->paintPicture(painter, size);
    return image;
}

bool KeyboardView::exportPicture(Dialogs &dialogs) {
    const Dialogs::FileChoice choice =
        dialogs.saveFile(this, m_russian ? u"Рисунок PNG|*.png"_s : u"PNG picture|*.png"_s);
    if (!choice.accepted || choice.fileName.isEmpty())
        return false;
    QString fileName = choice.fileName;
    if (!fileName.endsWith(u".png", Qt::CaseInsensitive))
        fileName += u".png"_s;
    runPendingScript();
    if (!renderPicture().save(fileName, "PNG")) {
        dialogs.showError(this,
                          (m_russian ? u"Не удалось записать файл "_s : u"Cannot create file "_s) +
                              fileName + u'.');
        return false;
    }
    return true;
}

} // namespace quorbind
