#pragma once

#include "console/reading/tokenizer.h"

#include <QStringView>

#include <vector>

namespace quorbind {

// How "exec" hands a file to the console. A file that fits the command buffer goes in whole,
// with a line feed before and after it. A file that does not fit (its bytes and those two line
// feeds reach the buffer's 16,384 bytes) is read line by line: the engine runs what the buffer
// holds, puts the next line in front of it, and so on (Cmd_Exec_f, rehlds/engine/cmd.cpp; the
// 2003 WON engine, HLDS 3.1.1.1e engine_i686.so, calls COM_ParseLine from Cmd_Exec_f the same
// way). Quake's engine, which GoldSrc's descends from, drops such a file whole
// (WinQuake/cmd.c Cbuf_InsertText). The engine of 2001 that Counter-Strike 1.3 ran on is not
// public; the program reads it as its successor does.
enum class FileLoading : quint8 { Whole, LineByLine };

// How a file of `bytes` bytes (all of it, what stands after a NUL byte included: the engine
// asks the file system for its size) goes into an empty buffer.
FileLoading fileLoading(qsizetype bytes);

// One line as the engine reads it from a file that does not fit.
struct ReadLine {
    QStringView text; // a stretch of the file, never empty
    int line = 1;     // the file line it starts on, from 1
};

// The lines COM_ParseLine (rehlds/engine/common.cpp, the engine without ReHLDS's fixes) cuts
// `text` into. Its first character is taken as it is; then a line runs while the characters
// are at least a blank, on a signed char: a TAB, a line break, any other control character and
// any byte of 0x80 or more end it, and so do 1,023 bytes. After a line it skips every byte
// below the blank but TAB, bytes of 0x80 or more among them, so a TAB starts the next line and
// a letter outside ASCII is lost. "alias<TAB>x<TAB>y" is the three lines "alias", "<TAB>x" and
// "<TAB>y".
std::vector<ReadLine> readLineByLine(QStringView text, ConsoleEncoding encoding);

} // namespace quorbind
