#include "ui/commands/keyboardcommands.h"

#include "ui/keyboard/keyboardview.h"
#include "ui/language/language.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace quorbind {

KeyboardCommands::KeyboardCommands(QMainWindow *window, QAction *show, QAction *save,
                                   Sources sources)
    : QObject(window), m_window(window), m_sources(std::move(sources)) {
    connect(show, &QAction::triggered, this, &KeyboardCommands::showKeyboard);
    connect(save, &QAction::triggered, this, &KeyboardCommands::exportPicture);
}

KeyboardView *KeyboardCommands::view() {
    if (!m_view) {
        m_view = new KeyboardView(m_window);
        m_view->setWindowFlag(Qt::Window);
        m_view->resize(1000, 620);
        // The script's exec commands read files from its folder.
        m_view->follow(m_sources.script, [file = m_sources.scriptFile] {
            const QString path = file();
            return path.isEmpty() ? QString() : QFileInfo(path).path();
        });
        m_view->runPendingScript();
        connect(&m_sources.language, &WindowLanguage::changed, m_view, &KeyboardView::retranslate);
    }
    return m_view;
}

void KeyboardCommands::showKeyboard() {
    KeyboardView *keyboard = view();
    keyboard->show();
    keyboard->raise();
    keyboard->activateWindow();
}

void KeyboardCommands::exportPicture() {
    view()->exportPicture(*m_sources.dialogs, m_sources.scriptFile());
}

} // namespace quorbind
