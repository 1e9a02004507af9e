/*
 * Drives the real Qt dialogs behind QtDialogs as a person would, checking both what each dialog
 * shows and what QtDialogs returns. Every call to QtDialogs opens a modal dialog and returns only
 * after it closes, so each test first arms answerNext. Its timer polls for the active modal widget
 * of the wanted type, acts on it, and rejects it if the answer left it open. File dialogs are
 * answered through typeAndAccept, which finds the dialog's own name field and button box by object
 * name, and the selected filter is checked with selects(). toQtNameFilters turns
 * "description|masks" filter strings into the Qt name filters compared throughout.
 */
#include "ui/files/filefilter.h"
#include "ui/files/qtdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Pairs of description and masks, each separated by "|", in the form toQtNameFilters reads.
const QString ScriptFilter = u"Config files *.cs|*.cs|default config files *.cfg|*.cfg"_s;
// The Qt form of ScriptFilter, as the nameFilters test expects it; selects() takes an index into
// this list.
const QStringList ScriptNameFilters = {u"Config files *.cs (*.cs)"_s,
                                       u"default config files *.cfg (*.cfg)"_s};

// Whether the dialog shows the given filter as selected. Qt 6.4 names it by its description
// alone when the masks are hidden, later versions by the whole filter.
bool selects(QFileDialog *dialog, qsizetype filter) {
    // section keeps the text before the first " (", e.g. "Config files *.cs" for index 0. The mask
    // written into the description stays, so the two entries still differ.
    const QString description = ScriptNameFilters.at(filter).section(u" ("_s, 0, 0);
    return dialog->selectedNameFilter().startsWith(description);
}

// Answers the next modal dialog of type T in place of a person. Whatever the answer leaves
// open is cancelled, so that a failed check cannot leave the test waiting. An answer still
// waiting when its test ends is dropped with its owner, so that it cannot answer a dialog of
// the next test.
template <typename T> void answerNext(QObject *owner, std::function<void(T *)> answer) {
    // Parenting the timer to owner lets cleanup() find it with findChildren.
    auto *timer = new QTimer(owner);
    // Polling continues until the dialog appears, because the call that shows it is made only
    // after answerNext returns.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // Before the dialog opens, or while a modal widget of another type is active, a tick does
        // nothing and the timer keeps running.
        if (!dialog)
            return;
        // Stopped before answering so the answer runs once, even when it opens a nested modal box
        // whose event loop would keep delivering timeouts.
        timer->stop();
        // deleteLater rather than delete, because this lambda is running inside the timer's own
        // timeout signal.
        timer->deleteLater();
        // A failing QCOMPARE or QVERIFY inside the answer returns from it early, which is why the
        // visibility check follows.
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

// Types a name in the file dialog's name field and presses its accept button, as a person
// would. selectFile() is no stand-in: on a shown dialog it leaves the field alone whenever
// the field has the focus, and the dialog then "accepts" its folder, which only opens it.
void typeAndAccept(QFileDialog *dialog, const QString &folder, const QString &name) {
    // The folder is set first so that the typed name is resolved inside it.
    dialog->setDirectory(folder);
    auto *field = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
    // These object names belong to the widgets of Qt's own file dialog; without them the test
    // fails here instead of clicking nothing.
    QVERIFY(field && buttons);
    field->setText(name);
    // A save dialog labels its accept button Save and an open dialog labels it Open, so the button
    // is looked up by the accept mode.
    QPushButton *accept =
        buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
    // Clicking a disabled button does nothing, and the dialog would stay open until answerNext
    // rejects it.
    QVERIFY(accept && accept->isEnabled());
    accept->click();
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup();
    void nameFilters_data();
    void nameFilters();
    void messageBoxes_data();
    void messageBoxes();
    void askSaveChanges_data();
    void askSaveChanges();
    void confirm_data();
    void confirm();
    void askChangedFile_data();
    void askChangedFile();
    void openDialog_data();
    void openDialog();
    void openCancelled();
    void saveDialogAddsTheFiltersExtension_data();
    void saveDialogAddsTheFiltersExtension();
    void saveDialogStartsAtTheProposedFile();
    void saveDialogAsksBeforeOverwriting_data();
    void saveDialogAsksBeforeOverwriting();
    void eachDialogRemembersItsLastChoice();
    void keptMemoryStartsTheDialog_data();
    void keptMemoryStartsTheDialog();
};

// Timers whose dialog never appeared are children of the test object, which lives through all
// tests. Deleting them here stops them from answering a dialog of the next test.
void TestQtDialogs::cleanup() {
    qDeleteAll(findChildren<QTimer *>());
}

void TestQtDialogs::nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("script files") << ScriptFilter << ScriptNameFilters;
    // Masks separated by ";" and spaces become one space-separated list in parentheses.
    QTest::newRow("several masks")
        << u"Scripts|*.cs; *.cfg"_s << QStringList(u"Scripts (*.cs *.cfg)"_s);
    // A trailing description that has no mask is dropped.
    QTest::newRow("description without pattern") << u"A|*.a|B"_s << QStringList(u"A (*.a)"_s);
    // A pair with an empty mask is dropped, and the pairing goes on correctly: "B" stays with
    // "*.b".
    QTest::newRow("empty pattern") << u"A||B|*.b"_s << QStringList(u"B (*.b)"_s);
    // An empty description falls back to the mask itself.
    QTest::newRow("empty description") << u"|*.cs"_s << QStringList(u"*.cs (*.cs)"_s);
    QTest::newRow("nothing") << QString() << QStringList();
}

void TestQtDialogs::nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(toQtNameFilters(filter), nameFilters);
}

void TestQtDialogs::messageBoxes_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << false << int(QMessageBox::NoIcon);
    QTest::newRow("error") << true << int(QMessageBox::Critical);
}

// Program title, one OK, and the text shown as written, markup included.
void TestQtDialogs::messageBoxes() {
    QFETCH(bool, error);
    QFETCH(int, icon);
    // The text holds a backslash and HTML tags, which a rich-text box would render differently;
    // the box must show them as written.
    const QString text = u"Cannot open file C:\\<b>x</b>.cs."_s;
    // Set by the answer, so a box that never opened fails the test instead of passing without any
    // checks.
    bool shown = false;
    answerNext<QMessageBox>(this, [&](QMessageBox *box) {
        shown = true;
        QCOMPARE(box->windowTitle(), programTitle());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs dialogs;
    // Returns only after the answer has clicked OK, so shown is already set when it is checked.
    if (error)
        dialogs.showError(nullptr, text);
    else
        dialogs.showMessage(nullptr, text);
    QVERIFY(shown);
}

void TestQtDialogs::askSaveChanges_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Dialogs::SaveChoice>("choice");
    QTest::newRow("Save") << int(QMessageBox::Save) << Dialogs::SaveChoice::Save;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << Dialogs::SaveChoice::Discard;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << Dialogs::SaveChoice::Cancel;
    // NoButton marks the row that presses Esc, which must count as Cancel.
    QTest::newRow("Esc") << int(QMessageBox::NoButton) << Dialogs::SaveChoice::Cancel;
}

void TestQtDialogs::askSaveChanges() {
    QFETCH(int, button);
    QFETCH(Dialogs::SaveChoice, choice);
    answerNext<QMessageBox>(this, [&](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), programTitle());
        QCOMPARE(box->text(), u"Save changes to the script?"_s);
        QCOMPARE(box->standardButtons(),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(button))->click();
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.askSaveChanges(nullptr), choice);
}

void TestQtDialogs::confirm_data() {
    QTest::addColumn<QString>("press"); // a button's text, "Esc" or "Enter"
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << u"Reload"_s << true;
    QTest::newRow("Cancel") << u"Cancel"_s << false;
    QTest::newRow("Esc") << u"Esc"_s << false;
    QTest::newRow("Enter") << u"Enter"_s << false;
}

// Only the named action says yes; Enter and Esc change nothing.
void TestQtDialogs::confirm() {
    QFETCH(QString, press);
    QFETCH(bool, yes);
    answerNext<QMessageBox>(this, [&](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), programTitle());
        QCOMPARE(box->text(), u"a.cfg <b>changed</b>"_s);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        if (press == u"Esc"_s || press == u"Enter"_s) {
            QTest::keyClick(box, press == u"Esc"_s ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            // Mnemonic ampersands are removed before comparing, so a caption such as "&Reload"
            // matches "Reload".
            if (button->text().remove(u'&') == press)
                button->click();
        }
    });
    QtDialogs dialogs;
    // The text carries markup to check that it is shown as plain text; "Reload" is the caption of
    // the button that confirms.
    QCOMPARE(dialogs.confirm(nullptr, u"a.cfg <b>changed</b>"_s, u"Reload"_s), yes);
}

void TestQtDialogs::askChangedFile_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<Dialogs::ChangedFileChoice>("choice");
    using C = Dialogs::ChangedFileChoice;
    QTest::newRow("Overwrite") << u"Overwrite"_s << C::Overwrite;
    QTest::newRow("Save elsewhere") << u"Save elsewhere..."_s << C::SaveElsewhere;
    QTest::newRow("Cancel") << u"Cancel"_s << C::Cancel;
    QTest::newRow("Esc") << u"Esc"_s << C::Cancel;
    QTest::newRow("Enter") << u"Enter"_s << C::Cancel;
}

void TestQtDialogs::askChangedFile() {
    QFETCH(QString, press);
    QFETCH(Dialogs::ChangedFileChoice, choice);
    answerNext<QMessageBox>(this, [&](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), programTitle());
        // Three buttons, which the rows press by caption: Overwrite, Save elsewhere... and Cancel.
        QCOMPARE(box->buttons().size(), 3);
        if (press == u"Esc"_s || press == u"Enter"_s) {
            QTest::keyClick(box, press == u"Esc"_s ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&') == press)
                button->click();
        }
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.askChangedFile(nullptr, u"changed"_s), choice);
}

// A typed name without extension gets "cs", one with an extension keeps it; a missing file
// may be chosen.
void TestQtDialogs::openDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no extension") << u"mine"_s << u"mine.cs"_s;
    QTest::newRow("cfg") << u"autoexec.cfg"_s << u"autoexec.cfg"_s;
    QTest::newRow("another kind") << u"notes.txt"_s << u"notes.txt"_s;
}

void TestQtDialogs::openDialog() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    // The folder is empty, so every name chosen here is of a file that does not exist.
    QVERIFY(dir.isValid());
    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), ScriptNameFilters);
        // With no memory kept, the first filter is selected.
        QVERIFY(selects(dialog, 0));
        typeAndAccept(dialog, dir.path(), typed);
    });
    QtDialogs dialogs;
    // The third argument is the extension added to a typed name that has none: in the "no
    // extension" row, "mine" becomes "mine.cs".
    const Dialogs::FileChoice choice = dialogs.openFile(nullptr, ScriptFilter, u"cs"_s);
    QVERIFY(choice.accepted);
    QCOMPARE(choice.fileName, dir.filePath(chosen));
}

void TestQtDialogs::openCancelled() {
    // Rejected at once, without anything being typed.
    answerNext<QFileDialog>(this, [](QFileDialog *dialog) { dialog->reject(); });
    QtDialogs dialogs;
    QVERIFY(!dialogs.openFile(nullptr, ScriptFilter, u"cs"_s).accepted);
}

// A name typed without an extension gets the first one of the filter chosen; a name with one
// keeps it, and the filter of every file adds none.
void TestQtDialogs::saveDialogAddsTheFiltersExtension_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // Filter 0 has the masks "*.cfg;*.cs", and the first of them is used: "mine" becomes
    // "mine.cfg". A mask of "*" has no extension to add.
    QTest::newRow("both kinds") << 0 << u"mine"_s << u"mine.cfg"_s;
    QTest::newRow("scripts") << 1 << u"mine"_s << u"mine.cs"_s;
    QTest::newRow("every file") << 2 << u"mine"_s << u"mine"_s;
    QTest::newRow("an extension typed") << 0 << u"mine.txt"_s << u"mine.txt"_s;
}

void TestQtDialogs::saveDialogAddsTheFiltersExtension() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    // Three filters by index: both kinds (0), scripts only (1) and every file (2).
    const QString filters = u"Config files|*.cfg;*.cs|Scripts|*.cs|All files|*"_s;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Chosen in the list, as a person would.
        auto *list = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
        QVERIFY(list);
        // setCurrentIndex alone does not emit the activation signals, so both are sent by hand, as
        // a person's pick in the list would send them.
        list->setCurrentIndex(filter);
        Q_EMIT list->activated(filter);
        Q_EMIT list->textActivated(list->itemText(filter));
        typeAndAccept(dialog, dir.path(), typed);
    });
    QtDialogs dialogs;
    // An empty third argument proposes no file.
    const Dialogs::FileChoice choice = dialogs.saveFile(nullptr, filters, QString());
    QVERIFY(choice.accepted);
    QCOMPARE(choice.fileName, dir.filePath(saved));
}

// A file proposed starts the dialog in its folder, under its name; the dialog's memory then
// keeps what was chosen.
void TestQtDialogs::saveDialogStartsAtTheProposedFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"other"_s));
    QtDialogs dialogs;
    // The memory names another folder and another file, so a dialog starting in "other" under
    // "autoexec.cfg" shows that the proposed file wins over the memory.
    dialogs.setMemory(QtDialogs::FileDialog::Save, {dir.path(), QString(), u"kept.cfg"_s});
    const QString proposed = dir.filePath(u"other/autoexec.cfg"_s);
    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir.filePath(u"other"_s)).absolutePath());
        QCOMPARE(dialog->selectedFiles(), QStringList(proposed));
        typeAndAccept(dialog, dir.filePath(u"other"_s), u"autoexec.cfg"_s);
    });
    const Dialogs::FileChoice choice = dialogs.saveFile(nullptr, ScriptFilter, proposed);
    QVERIFY(choice.accepted);
    QCOMPARE(choice.fileName, proposed);
    QCOMPARE(dialogs.memory(QtDialogs::FileDialog::Save).lastName, u"autoexec.cfg"_s);
}

void TestQtDialogs::saveDialogAsksBeforeOverwriting_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestQtDialogs::saveDialogAsksBeforeOverwriting() {
    QFETCH(bool, overwrite);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(u"old.cfg"_s);
    // An existing empty file, so that saving under its name brings up the overwrite question.
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    bool asked = false;
    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        // The question opens during the click inside typeAndAccept, and that click does not return
        // while the box is open. Its answer must therefore be armed before the click.
        answerNext<QMessageBox>(this, [&](QMessageBox *box) {
            asked = true;
            // Answering No leaves the file dialog open; answerNext then rejects it, so the save is
            // not accepted.
            box->button(overwrite ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        typeAndAccept(dialog, dir.path(), u"old.cfg"_s);
    });
    QtDialogs dialogs;
    const Dialogs::FileChoice choice = dialogs.saveFile(nullptr, ScriptFilter, QString());
    QVERIFY(asked);
    QCOMPARE(choice.accepted, overwrite);
    if (overwrite)
        QCOMPARE(choice.fileName, existing);
}

// Each dialog starts from the file and filter last confirmed in it, not from the other's,
// and a cancelled dialog forgets what was picked in it.
void TestQtDialogs::eachDialogRemembersItsLastChoice() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picked = dir.filePath(u"picked.cfg"_s);
    QtDialogs dialogs;

    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        // The second filter is chosen in the open dialog before accepting.
        dialog->selectNameFilter(ScriptNameFilters.at(1));
        typeAndAccept(dialog, dir.path(), u"picked.cfg"_s);
    });
    QVERIFY(dialogs.openFile(nullptr, ScriptFilter, u"cs"_s).accepted);

    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        // The save dialog still starts at the first filter, so it did not take the open dialog's
        // choice.
        QVERIFY(selects(dialog, 0));
        dialog->reject();
    });
    QVERIFY(!dialogs.saveFile(nullptr, ScriptFilter, QString()).accepted);

    // In round one the filter is switched back to index 0 and the dialog cancelled. Round two
    // still finds index 1 and picked.cfg, so the cancelled choice was not kept.
    for (int round = 0; round < 2; ++round) {
        answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
            QVERIFY(selects(dialog, 1));
            QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
            QCOMPARE(dialog->selectedFiles(), QStringList(picked));
            dialog->selectNameFilter(ScriptNameFilters.at(0));
            dialog->reject();
        });
        QVERIFY(!dialogs.openFile(nullptr, ScriptFilter, u"cs"_s).accepted);
    }
}

// The memory kept from the last run: a filter the list no longer holds (the other
// language's) leaves the first one selected.
void TestQtDialogs::keptMemoryStartsTheDialog_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<qsizetype>("selected");
    QTest::newRow("a filter of the list") << ScriptNameFilters.at(1) << qsizetype(1);
    // A Russian description that is not among ScriptNameFilters.
    QTest::newRow("a filter no longer there") << u"Файлы настроек (*.cfg *.cs)"_s << qsizetype(0);
}

void TestQtDialogs::keptMemoryStartsTheDialog() {
    QFETCH(QString, filter);
    QFETCH(qsizetype, selected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtDialogs dialogs;
    dialogs.setMemory(QtDialogs::FileDialog::Save, {dir.path(), filter, u"kept.cfg"_s});
    answerNext<QFileDialog>(this, [&](QFileDialog *dialog) {
        QVERIFY(selects(dialog, selected));
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        QCOMPARE(dialog->selectedFiles(), QStringList(dir.filePath(u"kept.cfg"_s)));
        typeAndAccept(dialog, dir.path(), u"kept.cfg"_s);
    });
    const Dialogs::FileChoice choice = dialogs.saveFile(nullptr, ScriptFilter, QString());
    QVERIFY(choice.accepted);
    // The kept memory takes the absolute folder and the filter actually selected, so a filter no
    // longer in the list is replaced by the first one.
    QCOMPARE(dialogs.memory(QtDialogs::FileDialog::Save),
             (DialogMemory{QDir(dir.path()).absolutePath(), ScriptNameFilters.at(selected),
                           u"kept.cfg"_s}));
    // Saving leaves the open dialog's memory untouched.
    QCOMPARE(dialogs.memory(QtDialogs::FileDialog::Open), DialogMemory());
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
