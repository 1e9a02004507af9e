#include "ui/tform1.h"

#include "builder/configbuilder.h"
#include "ui/textareas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorbind {

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
    setObjectName(u"Form1"_qs);
    setWindowTitle(u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_qs);
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    CompileWnd = new QPlainTextEdit(central);
    CompileWnd->setObjectName(u"CompileWnd"_qs);
    CompileWnd->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(CompileWnd);
    auto *buttons = new QVBoxLayout;
    auto *bbCompile = new QPushButton(u"Create"_qs, central);
    bbCompile->setObjectName(u"bbCompile"_qs);
    auto *bbClear = new QPushButton(u"Clear"_qs, central);
    bbClear->setObjectName(u"bbClear"_qs);
    buttons->addWidget(bbCompile);
    buttons->addWidget(bbClear);
    buttons->addStretch();
    layout->addLayout(buttons);
    setCentralWidget(central);
    connect(bbCompile, &QPushButton::clicked, this, &TForm1::bbCompileClick);
    connect(bbClear, &QPushButton::clicked, this, &TForm1::bbClearClick);
}

void TForm1::bbCompileClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorRestorer {
        ~CursorRestorer() { QApplication::restoreOverrideCursor(); }
    } restorer;
    appendLines(CompileWnd, buildConfig(Settings{}));
    CompileWnd->setFocus();
}

void TForm1::bbClearClick() { CompileWnd->clear(); }

} // namespace quorbind
