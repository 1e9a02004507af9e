/*
 * Runs a console script in a ConsoleSimulator and shows the result: a status line, the keyboard
 * picture with a face for each bound key, and a log of what clicking a key sets off. Text arrives
 * through setScript or a followed text area and waits on a single-shot timer, so runScript starts
 * from a fresh simulator only once the text has rested. runPendingScript forces a waiting run
 * before a click or an export, so neither acts on stale state. A click drives the simulator's
 * press and release (one combined step for wheel keys), logs each step, then redraws the faces,
 * since the commands may have rebound keys.
 */
#include "ui/keyboard/keyboardview.h"

#include "console/reading/keytable.h"
#include "console/running/bindkind.h"
#include "ui/files/dialogs.h"
#include "ui/keyboard/keyboardpicture.h"
#include "ui/widgets/textareas.h"
#include "wording/simulationwording.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Gives the short words written after the dash in each log line; the return after the switch
// covers a value outside the listed cases.
QString outcomeWords(CommandOutcome outcome) {
    switch (outcome) {
    case CommandOutcome::Ran:
        return KeyboardView::tr("ran");
    case CommandOutcome::SentToServer:
        return KeyboardView::tr("sent to the server");
    case CommandOutcome::GameCommand:
        return KeyboardView::tr("for the game server");
    case CommandOutcome::RanAlias:
        return KeyboardView::tr("alias");
    case CommandOutcome::DefinedAlias:
        return KeyboardView::tr("alias defined");
    case CommandOutcome::Bound:
        return KeyboardView::tr("key bound");
    case CommandOutcome::Unbound:
        return KeyboardView::tr("key freed");
    case CommandOutcome::SetVariable:
        return KeyboardView::tr("set");
    case CommandOutcome::ShowedVariable:
        return KeyboardView::tr("value shown");
    case CommandOutcome::SetInfo:
        return KeyboardView::tr("info set");
    case CommandOutcome::Pressed:
        return KeyboardView::tr("held");
    case CommandOutcome::Released:
        return KeyboardView::tr("let go");
    case CommandOutcome::Waited:
        return KeyboardView::tr("next frame");
    case CommandOutcome::Executed:
        return KeyboardView::tr("file run");
    case CommandOutcome::Echoed:
        return KeyboardView::tr("printed");
    case CommandOutcome::Said:
        return KeyboardView::tr("said");
    case CommandOutcome::Refused:
        return KeyboardView::tr("refused");
    }
    return KeyboardView::tr("ran");
}

// An empty optional shows as "(none)", while an empty string shows as a pair of quotes, so an
// unset value and an empty one stay apart in the "changed:" lines.
QString shown(const std::optional<QString> &value) {
    return value ? u'"' + *value + u'"' : KeyboardView::tr("(none)");
}

QString placeText(const ScriptPlace &place) {
    return (place.file.isEmpty() ? QString() : place.file + u' ') + KeyboardView::tr("line ") +
           QString::number(place.line);
}

} // namespace

// Every child is parented to the view, so Qt deletes them with it.
KeyboardView::KeyboardView(QWidget *parent)
    : QWidget(parent), m_picture(new KeyboardPicture(this)), m_status(new QLabel(this)),
      m_reset(new QPushButton(this)), m_close(new QPushButton(this)),
      m_log(new QPlainTextEdit(this)), m_settle(new QTimer(this)) {
    setObjectName(u"KeyboardView"_s);
    m_status->setObjectName(u"KeyboardStatus"_s);
    m_status->setWordWrap(true);
    m_reset->setObjectName(u"KeyboardReset"_s);
    m_close->setObjectName(u"KeyboardClose"_s);
    m_log->setObjectName(u"KeyboardLog"_s);
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each setScript restarts the timer, so a burst of edits leads to a single run 300 ms after
    // the last one.
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_status, 1);
    bar->addWidget(m_reset);
    bar->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    // Stretches 3 and 2: the picture takes three fifths of the spare height, the log two fifths.
    layout->addWidget(m_picture, 3);
    layout->addLayout(bar);
    layout->addWidget(m_log, 2);

    connect(m_settle, &QTimer::timeout, this, &KeyboardView::runScript);
    connect(m_reset, &QPushButton::clicked, this, &KeyboardView::reset);
    connect(m_close, &QPushButton::clicked, this, &KeyboardView::close);
    connect(m_picture, &KeyboardPicture::keyClicked, this, &KeyboardView::clickKey);
    applyCaptions();
    // Runs the still empty script once, so the status and the picture are filled before any
    // setScript.
    runScript();
}

// Only stores the text and restarts the timer; nothing runs until it fires or runPendingScript is
// called.
void KeyboardView::setScript(const QString &text, const QString &folder) {
    m_text = text;
    m_folder = folder;
    m_settle->start();
}

void KeyboardView::follow(QPlainTextEdit *area, std::function<QString()> folder) {
    m_followed = area;
    m_followedFolder = std::move(folder);
    // The folder function is called again on every change, so the folder follows whatever it
    // returns at that moment.
    connect(area, &QPlainTextEdit::textChanged, this, [this] {
        setScript(exactText(m_followed), m_followedFolder ? m_followedFolder() : QString());
    });
    // Takes the area's current text at once, so the view shows it without waiting for an edit,
    // though still after the settle delay.
    setScript(exactText(area), m_followedFolder ? m_followedFolder() : QString());
}

// Runs only when a run is waiting; with the timer idle, the simulator keeps the state left by
// earlier clicks.
void KeyboardView::runPendingScript() {
    if (m_settle->isActive()) {
        m_settle->stop();
        runScript();
    }
}

void KeyboardView::retranslate() {
    m_picture->update();
    applyCaptions();
    // The status is rebuilt from the stored step rather than by running the script again, so the
    // state left by clicks survives a change of language.
    showStatus(m_scriptStep);
}

void KeyboardView::applyCaptions() {
    m_reset->setText(tr("Reset"));
    m_close->setText(tr("Close"));
    m_log->setPlaceholderText(
        tr("Click a key, or move to it with the arrow keys and press Space, to see the commands "
           "it runs."));
    setWindowTitle(tr("Keyboard"));
}

void KeyboardView::keyPressEvent(QKeyEvent *event) {
    // Only a bare Esc closes; Esc with a modifier goes on to QWidget's handling.
    if (event->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KeyboardView::runScript() {
    // A fresh simulator keeps aliases, variables and binds from an earlier run or from clicks out
    // of the new run; the log is cleared for the same reason.
    m_simulator = ConsoleSimulator();
    if (!m_folder.isEmpty())
        m_simulator.setFileReader(ConsoleSimulator::filesIn(m_folder));
    m_scriptStep = m_simulator.runScript(m_text);
    m_log->clear();
    showStatus(m_scriptStep);
    showFaces();
}

void KeyboardView::reset() {
    // Any waiting run is cancelled and replaced by an immediate one over the latest text.
    m_settle->stop();
    runScript();
}

void KeyboardView::showStatus(const SimulationStep &step) {
    QString text;
    if (step.end == SimulationStep::End::Froze)
        text = tr("The script never ends: the game hangs (") + placeText(step.freezePlace) +
               u"; "_s + step.freezeChain.join(u" \u2192 "_s) + u")."_s;
    else
        text = tr("Keys bound: ") + QString::number(m_simulator.state().binds.size());
    m_status->setText(text);
}

// Rebuilds every face from the current binds, with each key converted by engineKeyName to the
// picture's spelling such as "SPACE"; a key counts as bound twice when timesBound is above 1.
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
    // The click must act on the latest text, so a waiting run happens first.
    runPendingScript();
    // A turn of the wheel reaches the game as a press and its release at once.
    if (key.startsWith(u"MWHEEL")) {
        logStep(m_simulator.pressAndRelease(key));
    } else {
        logStep(m_simulator.press(key));
        logStep(m_simulator.release(key));
    }
    // An empty line separates one click's steps from the next in the log.
    m_log->appendPlainText(QString());
    // The faces are rebuilt because the commands a key runs may bind or free keys.
    showFaces();
}

// Frames are counted from 1 in the log, so command.frame 0 prints "frame 1".
void KeyboardView::logStep(const SimulationStep &step) {
    const QString title = step.kind == SimulationStep::Kind::Press     ? tr("Press ")
                          : step.kind == SimulationStep::Kind::Release ? tr("Release ")
                                                                       : tr("Turn ");
    QStringList lines;
    lines << title + step.key + u':';
    // "nothing runs" appears only for a finished step, so a frozen or still-running step with no
    // recorded command shows just its ending line.
    if (step.commands.isEmpty() && step.end == SimulationStep::End::Finished)
        lines << tr("  nothing runs");
    for (const SimulatedCommand &command : step.commands) {
        QString line = u"  "_s + tr("frame ") + QString::number(command.frame + 1) + u", "_s +
                       placeText(command.place) + u": "_s + command.text + u"  \u2014 "_s +
                       outcomeWords(command.outcome);
        if (const QString detail = commandDetail(command); !detail.isEmpty())
            line += u": "_s + detail;
        lines << line;
    }
    // Counts commands run but not listed: 40 run with 25 recorded prints "… and more commands:
    // 15".
    if (step.commandsRun > step.commands.size())
        lines << tr("  … and more commands: ") +
                     QString::number(step.commandsRun - step.commands.size());
    if (step.end == SimulationStep::End::Froze)
        lines << tr("  FREEZE: the commands never end and the game hangs; aliases ") +
                     step.freezeChain.join(u" \u2192 "_s);
    else if (step.end == SimulationStep::End::StillRunning)
        lines << tr("  still running after frames: ") + QString::number(step.frames);
    for (const StateChange &change : step.changes)
        lines << tr("  changed: ") + change.name + u' ' + shown(change.before) + u" \u2192 "_s +
                     shown(change.after);
    m_log->appendPlainText(lines.join(u'\n'));
}

QImage KeyboardView::renderPicture(int width) const {
    const QSize hint = m_picture->sizeHint();
    // Keeps the picture's aspect ratio with integer division: a hint of 800×250 at width 1400
    // gives 1400×437, since 437.5 is truncated.
    const QSize size(width, width * hint.height() / hint.width());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    m_picture->paintPicture(painter, size);
    return image;
}

bool KeyboardView::exportPicture(Dialogs &dialogs, const QString &scriptFile) {
    // The picture of a saved script is proposed beside it, named after it.
    const QString suggested =
        scriptFile.isEmpty() ? QString()
                             : QFileInfo(scriptFile)
                                   .dir()
                                   .filePath(QFileInfo(scriptFile).completeBaseName() + u".png"_s);
    const Dialogs::FileChoice choice = dialogs.saveFile(this, tr("PNG picture|*.png"), suggested);
    if (!choice.accepted || choice.fileName.isEmpty())
        return false;
    QString fileName = choice.fileName;
    // The check ignores case, so "Pic.PNG" is kept as it is.
    if (!fileName.endsWith(u".png", Qt::CaseInsensitive))
        fileName += u".png"_s;
    // The saved picture must match the latest text, so a waiting run happens before rendering.
    runPendingScript();
    if (!renderPicture().save(fileName, "PNG")) {
        dialogs.showError(this, tr("Cannot create file ") + fileName + u'.');
        return false;
    }
    return true;
}

} // namespace quorbind
