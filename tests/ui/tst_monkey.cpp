// The window driven by a seeded random stream of clicks, keys, typing and menu commands, as a
// player who tries everything would drive it. Under the sanitizers (the sanitized build runs
// every test) a crash, a leak or undefined behaviour on the way fails it; the seed it prints
// replays the same stream.
//
// QUORBIND_MONKEY_SEED: the seed (default 1); QUORBIND_MONKEY_SECONDS: run this long instead
// of QUORBIND_MONKEY_STEPS steps (default 400); QUORBIND_MONKEY_TRACE=1 prints every step.

#include "windowtesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <random>

using namespace quorbind;
using namespace quorbind::testing;
using namespace Qt::StringLiterals;

namespace {

using Random = std::mt19937;

// Draws one whole number from 0 to count - 1 inclusive, each equally likely, so count must be at
// least one; for count 4 it returns 0, 1, 2 or 3.
int below(Random &random, qsizetype count) {
    return int(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
}

// An empty list gives nullptr without drawing from the engine, so the stream's later draws depend
// on how many candidates each step found.
template <typename T> T *anyOf(Random &random, const QList<T *> &from) {
    return from.isEmpty() ? nullptr : from.at(below(random, from.size()));
}

// Answers every question at random; the files it offers stand in a folder of its own, one of
// them missing.
class RandomDialogs : public Dialogs {
  public:
    // Holds the engine by reference, so its answers come from the test's own seeded stream and
    // replay with it; the engine must outlive this object.
    RandomDialogs(Random &random, const QString &folder) : m_random(random), m_folder(folder) {}

    void showMessage(QWidget *, const QString &) override {}
    void showError(QWidget *, const QString &) override {}
    FileChoice openFile(QWidget *, const QString &, const QString &) override {
        static const QStringList Names = {u"keys.cfg"_s, u"russian.cfg"_s, u"saved.cfg"_s,
                                          u"missing.cfg"_s};
        // One question in four is cancelled; otherwise one of the four names is picked, and
        // missing.cfg is never written, so a load of an absent file is tried too.
        if (below(m_random, 4) == 0)
            return {};
        return {true, m_folder + u'/' + Names.at(below(m_random, Names.size()))};
    }
    FileChoice saveFile(QWidget *, const QString &, const QString &) override {
        // One save in three is cancelled; the rest split evenly between a config name and a
        // picture name.
        if (below(m_random, 3) == 0)
            return {};
        return {true, m_folder + (below(m_random, 2) ? u"/saved.cfg"_s : u"/picture.png"_s)};
    }
    SaveChoice askSaveChanges(QWidget *) override {
        return std::array{SaveChoice::Save, SaveChoice::Discard,
                          SaveChoice::Cancel}[size_t(below(m_random, 3))];
    }
    bool confirm(QWidget *, const QString &, const QString &) override {
        return below(m_random, 2) == 0;
    }
    ChangedFileChoice askChangedFile(QWidget *, const QString &) override {
        return std::array{ChangedFileChoice::Overwrite, ChangedFileChoice::SaveElsewhere,
                          ChangedFileChoice::Cancel}[size_t(below(m_random, 3))];
    }

  private:
    Random &m_random;
    QString m_folder;
};

// An unset or non-numeric variable gives otherwise; a readable zero is kept, so
// QUORBIND_MONKEY_SECONDS=0 still means counting steps.
qint64 fromEnvironment(const char *name, qint64 otherwise) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : otherwise;
}

// Keeps only widgets that are both visible and enabled, in their original order.
template <typename T> QList<T *> usable(const QList<T *> &widgets) {
    QList<T *> out;
    for (T *widget : widgets) {
        if (widget->isVisible() && widget->isEnabled())
            out << widget;
    }
    return out;
}

// Looks in every visible top-level window, dialogs included, and counts the window itself when it
// is a T; hidden top-level windows are passed over with all their children.
template <typename T> QList<T *> usableEverywhere() {
    QList<T *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (T *self = qobject_cast<T *>(top); self && self->isEnabled())
            out << self;
        out << usable(top->findChildren<T *>());
    }
    return out;
}

// Every command of the menus, but the one that ends the program.
QList<QAction *> menuCommands(QMenuBar *bar) {
    // Searching the bar's QMenu children reaches submenus as well; entries that only open a
    // submenu, separators and disabled commands are left out.
    QList<QAction *> out;
    QList<QMenu *> menus = bar->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        for (QAction *action : menu->actions()) {
            if (!action->menu() && !action->isSeparator() && action->isEnabled() &&
                action->objectName() != u"Exit1")
                out << action;
        }
    }
    return out;
}

// Builds 1 to 12 characters from a pool that mixes config syntax, quotes, backslash, tab, Cyrillic
// letters and a euro sign.
QString randomText(Random &random) {
    static const QString Letters =
        u"abcxyzKM019 ;\"/\\+-_.*`~\tабвгдЁЯ€ bind alias say wait exec F5 MOUSE1"_s;
    QString text;
    for (int count = below(random, 12) + 1; count > 0; --count)
        text += Letters.at(below(random, Letters.size()));
    return text;
}

// Types as a keyboard would; QTest spells only ASCII from characters, the rest is sent as the
// text of a key the layout has.
void typeText(QWidget *widget, const QString &text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A key and the modifiers held while it is clicked.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The array length is part of the type, so an added key needs the count raised.
const std::array<KeyPress, 22> Keys = {{
    {Qt::Key_Escape, Qt::NoModifier},   {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Z, Qt::ControlModifier},   {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},   {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_R, Qt::ControlModifier},   {Qt::Key_S, Qt::ControlModifier},
    {Qt::Key_O, Qt::ControlModifier},   {Qt::Key_F1, Qt::NoModifier},
    {Qt::Key_F5, Qt::NoModifier},       {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},     {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_W, Qt::NoModifier},
}};

} // namespace

// Drives the started window with the seeded stream and ends the program afterwards.
class TestMonkey : public WindowTest {
    Q_OBJECT

  private Q_SLOTS:
    void survivesAStreamOfRandomInput() {
        // Read before anything else, so the printed seed is available to replay even when a later
        // step crashes.
        const auto seed = quint32(fromEnvironment("QUORBIND_MONKEY_SEED", 1));
        const qint64 seconds = fromEnvironment("QUORBIND_MONKEY_SECONDS", 0);
        const qint64 steps = fromEnvironment("QUORBIND_MONKEY_STEPS", 400);
        const bool trace = qEnvironmentVariableIntValue("QUORBIND_MONKEY_TRACE") != 0;
        qInfo("monkey seed %u (replay: QUORBIND_MONKEY_SEED=%u)", seed, seed);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Lines end in CR LF so the loader meets Windows line endings.
        writeFile(folder.filePath(u"keys.cfg"_s), "unbindall\r\nbind w +forward\r\n"
                                                  "alias +j \"+jump\"\r\nbind SPACE +j\r\n");
        // Holds bytes above ASCII, so loading it goes through the non-ASCII handling.
        writeFile(folder.filePath(u"russian.cfg"_s),
                  "name \"\xcf\xf0\xe8\xe2\xe5\xf2\"\r\nbind F5 \"say \xe4\xe0\"\r\n");
        Random random(seed);
        // Declared after the engine it refers to, so it is destroyed first.
        RandomDialogs dialogs(random, folder.path());
        startProgram(&dialogs);
        QMenuBar *bar = form->menuBar();

        // A question a part of the window asks on its own, or a menu left open, would wait
        // for a player who never comes.
        QTimer closer;
        // The timer also fires inside the nested event loop of a modal exec, so a step blocked
        // there gets its call back; the popup is closed before the modal one.
        connect(&closer, &QTimer::timeout, this, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(20);

        QElapsedTimer clock;
        clock.start();
        // A positive seconds value picks time mode and the step count is ignored; with
        // QUORBIND_MONKEY_SECONDS=30 the loop stops after 30000 ms.
        for (qint64 step = 0; seconds > 0 ? clock.elapsed() < seconds * 1000 : step < steps;
             ++step) {
            // A command may hide the window; showing it again keeps its widgets usable for the
            // following steps.
            if (!form->isVisible())
                form->show();
            // Kinds 0 to 6 each have one chance in eight; 7 falls to the default, a click at a
            // random point.
            const int kind = below(random, 8);
            if (trace)
                qInfo("step %lld: %d", step, kind);
            switch (kind) {
            case 0:
                // The list is rebuilt every step, so commands enabled or disabled by earlier steps
                // are seen as they are now.
                if (QAction *action = anyOf(random, menuCommands(bar)))
                    action->trigger();
                break;
            case 1:
                if (QAbstractButton *button = anyOf(random, usableEverywhere<QAbstractButton>()))
                    QTest::mouseClick(button, Qt::LeftButton);
                break;
            case 2:
                if (QComboBox *box = anyOf(random, usableEverywhere<QComboBox>())) {
                    // Focus first, so the arrow key moves the combo box's selection rather than
                    // going elsewhere.
                    box->setFocus();
                    QTest::keyClick(box, below(random, 2) ? Qt::Key_Down : Qt::Key_Up);
                }
                break;
            case 3:
                if (QLineEdit *field = anyOf(random, usableEverywhere<QLineEdit>())) {
                    field->setFocus();
                    typeText(field, randomText(random));
                }
                break;
            case 4:
                if (QPlainTextEdit *area = anyOf(random, usableEverywhere<QPlainTextEdit>())) {
                    area->setFocus();
                    typeText(area, randomText(random));
                }
                break;
            case 5: {
                const KeyPress press = Keys.at(size_t(below(random, Keys.size())));
                // With no focus widget the key goes to the main window.
                QWidget *target = QApplication::focusWidget();
                QTest::keyClick(target ? target : form, press.key, press.modifiers);
                break;
            }
            case 6:
                if (QTabWidget *tabs = anyOf(random, usableEverywhere<QTabWidget>()))
                    tabs->setCurrentIndex(below(random, tabs->count()));
                break;
            default:
                if (QWidget *widget = anyOf(random, usableEverywhere<QWidget>())) {
                    // qMax keeps the range at least one, so a zero-sized widget is clicked at 0,
                    // 0.
                    const QPoint at(below(random, qMax(1, widget->width())),
                                    below(random, qMax(1, widget->height())));
                    // Left button three times in four, right button once, which opens context
                    // menus.
                    QTest::mouseClick(widget, below(random, 4) ? Qt::LeftButton : Qt::RightButton,
                                      {}, at);
                }
                break;
            }
            // Lets queued work from this step run before the next choice is drawn.
            QCoreApplication::processEvents();
        }
        // Stopped first so no popup or modal window is closed while the program ends.
        closer.stop();
        endProgram();
    }

  private:
    static void writeFile(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Compares the written byte count with the size, so a short write also fails.
        QCOMPARE(file.write(bytes), bytes.size());
    }
};

// Creates the application object the window test needs and runs the slots.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
