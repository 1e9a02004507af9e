#pragma once

#include "ui/app/application.h"
#include "ui/app/mainwindow.h"
#include "ui/files/dialogs.h"
#include "ui/language/language.h"

#include <QApplication>
#include <QList>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <memory>

// What the window tests share: opening the program's windows as start-up does, and finding
// controls by their object names, as a player finds them by their captions.
namespace quorbind::testing {

// The control of that name below root. A missing control ends the test program at once: every
// later step would only fail less clearly.
template <typename T> T *control(const QObject *root, const QString &name) {
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Whether the window speaks Russian now.
inline bool isRussian(const MainWindow &window) {
    return window.language().current().code() == u"ru";
}

// Switches the window to the language of that code, as the Language button would.
inline void speak(MainWindow &window, QStringView code) {
    const std::optional<Language> language = window.language().find(code);
    if (!language)
        qFatal("no language %s", qPrintable(code.toString()));
    window.language().set(*language);
}

// The three windows, the main one shown and active.
inline std::unique_ptr<ProgramWindows> openWindows(Dialogs *dialogs) {
    std::unique_ptr<ProgramWindows> windows = createWindows(dialogs);
    QApplication::setActiveWindow(windows->mainWindow.get());
    if (!QTest::qWaitForWindowActive(windows->mainWindow.get()))
        qFatal("the main window did not become active");
    return windows;
}

// Answers in place of the player: each file dialog takes the next queued answer and is
// cancelled when none is left; the save question takes the next queued answer, else
// `unansweredSaveChanges`. Every message is kept with the script as it stood at that moment
// (a success message must come after the lines are in).
class FakeDialogs : public Dialogs {
  public:
    struct Shown {
        QWidget *parent;
        QString text;
        QString scriptAtThatMoment;
    };
    QList<Shown> messages;
    QStringList errors;
    QPlainTextEdit *script = nullptr;

    QList<FileChoice> openAnswers;
    QList<FileChoice> saveAnswers;
    QList<SaveChoice> saveChangesAnswers;
    SaveChoice unansweredSaveChanges = SaveChoice::Discard;
    QStringList openFilters;
    QStringList openSuffixes;
    QStringList saveFilters;
    int saveChangesAsked = 0;

    void showMessage(QWidget *parent, const QString &text) override {
        messages << Shown{parent, text, script ? script->toPlainText() : QString()};
    }
    void showError(QWidget *, const QString &text) override { errors << text; }
    FileChoice openFile(QWidget *, const QString &filter, const QString &suffix) override {
        openFilters << filter;
        openSuffixes << suffix;
        return openAnswers.isEmpty() ? FileChoice{} : openAnswers.takeFirst();
    }
    QStringList saveSuggestions;
    FileChoice saveFile(QWidget *, const QString &filter, const QString &suggested) override {
        saveFilters << filter;
        saveSuggestions << suggested;
        return saveAnswers.isEmpty() ? FileChoice{} : saveAnswers.takeFirst();
    }
    SaveChoice askSaveChanges(QWidget *) override {
        ++saveChangesAsked;
        return saveChangesAnswers.isEmpty() ? unansweredSaveChanges
                                            : saveChangesAnswers.takeFirst();
    }
    // Yes-or-no questions are answered yes unless told otherwise; the changed-file question
    // Cancel.
    QList<bool> confirmAnswers;
    QStringList questions;
    QList<ChangedFileChoice> changedAnswers;
    QStringList changedQuestions;
    bool confirm(QWidget *, const QString &text, const QString &) override {
        questions << text;
        return confirmAnswers.isEmpty() || confirmAnswers.takeFirst();
    }
    // Lists are answered with the next queued index, else cancelled (-1).
    QList<int> itemAnswers;
    QStringList itemQuestions;
    QList<QStringList> itemLists;
    int chooseItem(QWidget *, const QString &text, const QStringList &items, int) override {
        itemQuestions << text;
        itemLists << items;
        return itemAnswers.isEmpty() ? -1 : itemAnswers.takeFirst();
    }
    ChangedFileChoice askChangedFile(QWidget *, const QString &text) override {
        changedQuestions << text;
        return changedAnswers.isEmpty() ? ChangedFileChoice::Cancel : changedAnswers.takeFirst();
    }
};

// The fixture of the window tests: the program's windows, opened and closed by the test, and
// its controls by object name.
class WindowTest : public QObject {
  protected:
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;

    void startProgram(Dialogs *dialogs) {
        windows = openWindows(dialogs);
        form = windows->mainWindow.get();
    }
    void endProgram() {
        windows.reset();
        form = nullptr;
    }
    template <typename T> T *control(const QString &name) const {
        return testing::control<T>(form, name);
    }
};

} // namespace quorbind::testing
