/*
 * Checks scriptfile::load and scriptfile::save end to end against real files. load reads a regular
 * file within MaxScriptBytes and MaxScriptLines, detects its encoding and returns the text, the
 * encoding and a FileIdentity. save encodes with CR LF breaks and must leave the old bytes,
 * permissions and links in place when it fails. Refusals are checked through the sentence
 * fileProblemText builds, with verifyOpenError and verifySaveError pinning how it starts and ends.
 * FileIdentity, taken at load or with ofFile, lets save refuse when another program changed the
 * file, and checkReopenable must judge a text as load judges the file saved from it. The fault
 * tests need a file size limit, uid changes or a tmpfs mount, and skip where the system refuses
 * them.
 */
#include "script/scriptfile.h"
#include "wording/filewording.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace quorbind;

// Lets FileIdentity::Presence serve as a QTest data column.
Q_DECLARE_METATYPE(FileIdentity::Presence)

namespace {

using Loaded = Result<scriptfile::LoadedScript, FileProblem>;
using Saved = Result<FileIdentity, FileProblem>;

// The sentence the error box shows for a refusal; empty when there is none.
template <class Value> QString errorOf(const Result<Value, FileProblem> &result) {
    // Empty on success, so QVERIFY2 messages print nothing then.
    return result.ok() ? QString() : fileProblemText(result.reason());
}

// The text read; empty when the file was refused.
QString textOf(const Loaded &loaded) {
    return loaded.ok() ? loaded.value().text : QString();
}

// Every byte value from 0 to 255 in order, to show Windows-1251 reads any byte.
QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifdef Q_OS_WIN
// Windows words its reasons itself, by error code; the program quotes them without the stop.
QString systemWords(DWORD code) {
    QString words = qt_error_string(int(code));
    // Every trailing full stop is removed, not just one.
    while (words.endsWith(u'.'))
        words.chop(1);
    return words;
}
#endif

QByteArray readBytes(const QString &path) {
    QFile file(path);
    // A marker instead of empty bytes, so comparing an unreadable file with expected bytes fails
    // visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed save names the file and the system's reason, and says nothing was lost: the file
// that stood there was kept, or nothing was written where none stood.
void verifySaveError(const QString &error, const QString &path, const QString &reason,
                     bool fileKept = true) {
    // The message must give the file's native path, then the reason straight after the colon.
    QVERIFY2(error.startsWith(u"Cannot save the script to "_s + QDir::toNativeSeparators(path) +
                              u": "_s + reason),
             qPrintable(error));
    QVERIFY2(error.endsWith(fileKept ? keptAfterFailedSave()
                                     : fileSentence(FileSentence::NothingWritten)),
             qPrintable(error));
}

void verifyOpenError(const QString &error, const QString &path, const QString &reason) {
    QVERIFY2(error.startsWith(u"Cannot open "_s + QDir::toNativeSeparators(path) + u": "_s),
             qPrintable(error));
    // Checked with contains, since the sentence may add words around the reason, such as the limit
    // of a too-big file.
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.endsWith(u"The script in the window was not changed."_s), qPrintable(error));
}

#ifdef Q_OS_UNIX
// Files may not grow beyond a given size while this lives, the way a full disk stops them.
// Nothing may be printed meanwhile: the test log is a file too.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of ending the process
        // The old limits are kept so the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit changes, which needs no privilege while it stays under the hard
        // limit.
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return active_; }

  private:
    rlimit saved_{};
    bool active_ = false;
};
#endif

// Root acts as an unprivileged user that owns `file` while this lives; anyone else stays
// who they are. Real and effective ids both change, as Qt asks access() about permissions;
// the saved ones stay root's, so that root comes back.
class Unprivileged {
  public:
    explicit Unprivileged(const QString &file) {
#ifdef Q_OS_UNIX
        constexpr uid_t Nobody = 65534;
        // Only root changes user; anyone else is already held by permissions.
        if (::geteuid() != 0)
            return;
        // The file is given to the uid named Nobody first, so the unprivileged user owns it. The
        // group is changed before the user, because once the uid is no longer root the group could
        // not be changed.
        m_active = ::chown(QFile::encodeName(file).constData(), Nobody, Nobody) == 0 &&
                   ::setresgid(Nobody, Nobody, 0) == 0 && ::setresuid(Nobody, Nobody, 0) == 0;
#else
        Q_UNUSED(file);
#endif
    }
    ~Unprivileged() {
#ifdef Q_OS_UNIX
        if (m_active)
            (void)(::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0);
#endif
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

  private:
    bool m_active = false;
};

// A small tmpfs of its own, mounted over a temporary folder while this lives; root only.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const QString &options) {
#ifdef Q_OS_LINUX
        // The folder to mount over must exist.
        if (!m_dir.isValid())
            return;
        // Success means mount exited with 0. Without root it fails, and the callers skip.
        m_mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, options,
                                                   u"tmpfs"_s, m_dir.path()}) == 0;
#else
        Q_UNUSED(options);
#endif
    }
    ~SmallFileSystem() {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {m_dir.path()});
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const {
        return m_mounted;
    }
    QString filePath(const QString &name) const {
        return m_dir.filePath(name);
    }
    void remount(const QString &options) {
        // The options, such as ro or rw, follow "remount,"; the exit code is not checked.
        QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,"_s + options, m_dir.path()});
    }

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

class TestScriptFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void loadFails_data();
    void loadFails();
    void tooLongFileRefused();
    void shapeRefused_data();
    void shapeRefused();
    void encodingsKeptThroughSave_data();
    void encodingsKeptThroughSave();
    void identityTellsAChange();
    void identityTellsWhatStandsThere_data();
    void identityTellsWhatStandsThere();
    void reopenAgreesWithOpen_data();
    void reopenAgreesWithOpen();
    void changedWhileSavingIsKept_data();
    void changedWhileSavingIsKept();
    void unencodableTextLeavesFileUntouched();
    void saveFails_data();
    void saveFails();
    void readOnlyFolder();
    void diskFullLeavesOldBytes_data();
    void diskFullLeavesOldBytes();
    void fullFileSystem();
    void readOnlyFileSystem();
    void permissionsKept_data();
    void permissionsKept();
    void newFileGetsUsualPermissions();
    void symlinkKept();
};

void TestScriptFile::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR LF") << QByteArray("bind a b\r\nclear\r\n") << u"bind a b\nclear\n"_s
                           << QByteArray("bind a b\r\nclear\r\n");
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << u"a\nb\n"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << u"a\nb\n"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\n\r\nd") << u"a\nb\nc\n\nd"_s
                           << QByteArray("a\r\nb\r\nc\r\n\r\nd");
    QTest::newRow("no final break") << QByteArray("a\r\nb") << u"a\nb"_s << QByteArray("a\r\nb");
    QTest::newRow("empty file") << QByteArray() << QString() << QByteArray();

    QByteArray allSaved;
    for (int b = 0; b < 256; ++b)
        allSaved.append(b == '\r' || b == '\n' ? QByteArray("\r\n") : QByteArray(1, char(b)));
    QString allText;
    // The lower 128 bytes read as themselves, except CR, which reads as LF just like LF.
    for (char16_t c = 0; c < 0x80; ++c)
        allText.append(QChar(c == u'\r' ? u'\n' : c));
    // The upper 128 bytes read as Windows-1251 characters, in byte order.
    allText += u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї°±Ііґµ¶·ё№є»јЅѕї"
               u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"_s;
    QTest::newRow("all 256 bytes") << allBytes() << allText << allSaved;

    QTest::newRow("Cyrillic") << QByteArray("name \"\xc8\xe3\xf0\xee\xea \xb8\xe6\"\r\n")
                              << u"name \"Игрок ёж\"\n"_s
                              << QByteArray("name \"\xc8\xe3\xf0\xee\xea \xb8\xe6\"\r\n");
}

// A file loads to the text and saves back to its bytes, line breaks made CR LF.
void TestScriptFile::roundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, saved);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    QVERIFY(writeBytes(path, bytes));

    const Loaded loaded = scriptfile::load(path);
    QVERIFY2(loaded.ok(), qPrintable(errorOf(loaded)));
    QCOMPARE(textOf(loaded), text);

    // Over the file itself, and as a new file.
    const QString copy = dir.filePath(u"copy.cs"_s);
    // Saving over the file and saving under a new name must both give the same bytes.
    for (const QString &target : {path, copy}) {
        const Saved result = scriptfile::save(target, loaded.value().text);
        QVERIFY2(result.ok(), qPrintable(errorOf(result)));
        QCOMPARE(readBytes(target), saved);
    }
    // Only the two scripts remain, so save leaves no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({u"config.cfg"_s, u"copy.cs"_s}));
}

void TestScriptFile::loadFails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
#ifdef Q_OS_WIN
    QTest::newRow("missing file") << u"missing.cs"_s << systemWords(ERROR_FILE_NOT_FOUND);
#else
    QTest::newRow("missing file") << u"missing.cs"_s << u"No such file or directory"_s;
#endif
    QTest::newRow("folder") << u"folder"_s << u"it is a folder, not a regular file"_s;
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << u"pipe"_s << u"it is a pipe, a device or a socket"_s;
    QTest::newRow("link to a device") << u"zero"_s << u"it is a pipe, a device or a socket"_s;
    QTest::newRow("link to a pipe") << u"pipelink"_s << u"it is a pipe, a device or a socket"_s;
    // A link in a loop is worded like a link that leads nowhere.
    QTest::newRow("link in a loop") << u"loop"_s << u"it is a link that leads to no file"_s;
#endif
}

// Nothing that is not a regular file is read: a pipe would wait for a writer for ever, a
// device never ends.
void TestScriptFile::loadFails() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
#ifdef Q_OS_UNIX
    QVERIFY(mkfifo(QFile::encodeName(dir.filePath(u"pipe"_s)).constData(), 0600) == 0);
    QVERIFY(QFile::link(u"/dev/zero"_s, dir.filePath(u"zero"_s)));
    QVERIFY(QFile::link(dir.filePath(u"loop"_s), dir.filePath(u"loop"_s)));
    QVERIFY(QFile::link(dir.filePath(u"pipe"_s), dir.filePath(u"pipelink"_s)));
#endif
    const QString path = dir.filePath(name);

    const Loaded loaded = scriptfile::load(path);
    verifyOpenError(errorOf(loaded), path, reason);
    QVERIFY(textOf(loaded).isEmpty());
    // The command line's reading refuses the same, for the same reason.
    const Result<QByteArray, FileProblem> bytes = scriptfile::loadBytes(path);
    QVERIFY(!bytes.ok());
    // Both readings must give equal FileProblems, kind, path and amounts included.
    QCOMPARE(bytes.reason(), loaded.reason());
}

void TestScriptFile::tooLongFileRefused() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"huge.cfg"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the largest size load accepts.
    QVERIFY(file.resize(scriptfile::MaxScriptBytes + 1)); // sparse where the file system allows
    file.close();

    const Loaded loaded = scriptfile::load(path);
    // QLocale::c() writes the numbers without group separators, which is how the sentence must
    // show them.
    const QString size = QLocale::c().toString(scriptfile::MaxScriptBytes + 1);
    const QString limit = QLocale::c().toString(scriptfile::MaxScriptBytes);
    verifyOpenError(errorOf(loaded), path, u"the file is "_s + size + u" bytes"_s);
    QVERIFY2(errorOf(loaded).contains(u"up to "_s + limit + u" bytes"_s),
             qPrintable(errorOf(loaded)));

    // The biggest file accepted opens.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Shrunk to exactly MaxScriptBytes, the file passes the size check.
    QVERIFY(file.resize(scriptfile::MaxScriptBytes));
    file.close();
    QVERIFY(!scriptfile::load(path).ok()); // all NUL bytes: one line far too long
    QByteArray lines;
    const QByteArray line(1000, 'x');
    // As many lines of 1,000 'x' plus CR LF (1,002 bytes each) as fit, then 'y' up to exactly
    // MaxScriptBytes, so the file passes both the size and the line-length checks.
    while (lines.size() + line.size() + 2 <= scriptfile::MaxScriptBytes)
        lines += line + "\r\n";
    lines += QByteArray(scriptfile::MaxScriptBytes - lines.size(), 'y');
    QVERIFY(writeBytes(path, lines));
    const Loaded biggest = scriptfile::load(path);
    QVERIFY2(biggest.ok(), qPrintable(errorOf(biggest)));
}

void TestScriptFile::shapeRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString c = u"%1"_s;
    QTest::newRow("line too long") << "echo a\r\n" + QByteArray(MaxLineLength, 'x') + "\r\n" +
                                          QByteArray(MaxLineLength + 1, 'y') + "\r\n"
                                   << u"line 3 is %1 characters long"_s.arg(MaxLineLength + 1);
    // A final line break ends the last line: it starts no other.
    const QByteArray lines = QByteArray("x\n").repeated(scriptfile::MaxScriptLines);
    // The sentence for one line past the allowed count, MaxScriptLines + 1.
    const QString tooMany = u"it has %1 lines, and the program opens scripts of up to %2 lines"_s
                                .arg(scriptfile::MaxScriptLines + 1)
                                .arg(scriptfile::MaxScriptLines);
    QTest::newRow("as many lines as allowed, each ended by LF") << lines << QString();
    QTest::newRow("as many lines as allowed, each ended by CR LF")
        << QByteArray("x\r\n").repeated(scriptfile::MaxScriptLines) << QString();
    QTest::newRow("as many empty lines as allowed")
        << QByteArray("\n").repeated(scriptfile::MaxScriptLines) << QString();
    // Dropping the final LF leaves the same number of lines.
    QTest::newRow("as many lines as allowed, the last unended") << lines.chopped(1) << QString();
    QTest::newRow("one line more, ended") << lines + "x\n" << tooMany;
    QTest::newRow("one line more, unended") << lines + "x" << tooMany;
    // The added LF ends an empty line of its own, making MaxScriptLines + 1 lines.
    QTest::newRow("one empty line more") << lines + "\n" << tooMany;
}

// Text the window could not take in or edit smoothly is refused, naming why.
void TestScriptFile::shapeRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"long.cfg"_s);
    QVERIFY(writeBytes(path, bytes));
    const Loaded loaded = scriptfile::load(path);
    // An empty reason marks a row that must load.
    if (reason.isEmpty()) {
        QVERIFY2(loaded.ok(), qPrintable(errorOf(loaded)));
        return;
    }
    verifyOpenError(errorOf(loaded), path, reason);
    QVERIFY(textOf(loaded).isEmpty());
}

void TestScriptFile::encodingsKeptThroughSave_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QByteArray utf8 = u"say \"Привет\"\r\n"_s.toUtf8();
    QTest::newRow("UTF-8") << utf8 << u"say \"Привет\"\n"_s;
    QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + utf8 << u"say \"Привет\"\n"_s;
    // A mark, then "echo" and CR LF in little-endian UTF-16. The explicit length of 14 keeps the
    // NULs.
    QTest::newRow("UTF-16 LE with BOM") << QByteArray("\xFF\xFE"
                                                      "e\0c\0h\0o\0\r\0\n\0",
                                                      14)
                                        << u"echo\n"_s;
    // Big-endian UTF-16 with no mark, known by its NULs.
    QTest::newRow("UTF-16 BE") << QByteArray("\0e\0c\0h\0o", 8) << u"echo"_s;
    // Only CR, LF and CR LF break a line; every other separator is a character of its line.
    const QString separators = u"say a\u2029b\u2028c\u0085d\uFDD0e\u000Bf\u000Cg\r\n"_s;
    QTest::newRow("UTF-8 separators inside lines")
        << separators.toUtf8() << u"say a\u2029b\u2028c\u0085d\uFDD0e\u000Bf\u000Cg\n"_s;
    // In Windows-1251 these control bytes are characters of the line too.
    QTest::newRow("Windows-1251 controls inside lines") << QByteArray("say a\x85\x0B\x0C\x1C"
                                                                      "b\r\n")
                                                        << u"say a\u2026\u000B\u000C\u001Cb\n"_s;
}

// A file is read in its encoding and an unchanged text saved gives back its bytes; an
// added line comes after the old bytes, in the same encoding.
void TestScriptFile::encodingsKeptThroughSave() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    QVERIFY(writeBytes(path, bytes));

    const Loaded loaded = scriptfile::load(path);
    QVERIFY2(loaded.ok(), qPrintable(errorOf(loaded)));
    QCOMPARE(textOf(loaded), text);
    // Saved in the encoding found at load, so the bytes come back unchanged.
    QVERIFY(scriptfile::save(path, loaded.value().text, loaded.value().encoding).ok());
    QCOMPARE(readBytes(path), bytes);

    // UTF-8 and UTF-16 hold any character, so the longer text saves in each row's encoding.
    const QString more = loaded.value().text + u"\nsay ё"_s;
    const Saved saved = scriptfile::save(path, more, loaded.value().encoding);
    QVERIFY(saved.ok());
    const QByteArray after = readBytes(path);
    // The old bytes stay a prefix: no second mark is written and nothing before the new line
    // changes.
    QVERIFY(after.startsWith(bytes));
    QCOMPARE(scriptfile::load(path).value().text, more);
    // The identity save returns matches the file as it now stands, so a following save sees no
    // outside change.
    QVERIFY(saved.value().sameContent(FileIdentity::ofFile(path)));
}

void TestScriptFile::identityTellsAChange() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    QVERIFY(writeBytes(path, "bind a b\r\n"));
    const FileIdentity read = scriptfile::load(path).value().identity;
    QVERIFY(read.sameContent(FileIdentity::ofFile(path)));
    QVERIFY(writeBytes(path, "bind a c\r\n")); // same size
    // Different bytes of the same size still count as a change.
    QVERIFY(!read.sameContent(FileIdentity::ofFile(path)));
    QVERIFY(QFile::remove(path));
    // A removed file gives an identity whose exists is false.
    QVERIFY(!FileIdentity::ofFile(path).exists);
}

void TestScriptFile::identityTellsWhatStandsThere_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileIdentity::Presence>("presence");
    using Presence = FileIdentity::Presence;
    QTest::newRow("file") << u"config.cfg"_s << Presence::File;
    QTest::newRow("nothing") << u"gone.cfg"_s << Presence::Missing;
    QTest::newRow("folder in the file's place") << u"folder"_s << Presence::Folder;
    // A missing parent folder is told apart from a missing file.
    QTest::newRow("folder gone") << u"gone/config.cfg"_s << Presence::FolderMissing;
#ifdef Q_OS_UNIX
    QTest::newRow("pipe in the file's place") << u"pipe"_s << Presence::Other;
    // A broken link is neither a file nor missing.
    QTest::newRow("link to nothing") << u"broken"_s << Presence::Other;
#endif
}

// What another program left at the path, for the window to say.
void TestScriptFile::identityTellsWhatStandsThere() {
    QFETCH(QString, name);
    QFETCH(FileIdentity::Presence, presence);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath(u"config.cfg"_s), "bind a b\r\n"));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
#ifdef Q_OS_UNIX
    QVERIFY(mkfifo(QFile::encodeName(dir.filePath(u"pipe"_s)).constData(), 0600) == 0);
    QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), dir.filePath(u"broken"_s)));
#endif
    const FileIdentity identity = FileIdentity::ofFile(dir.filePath(name));
    QCOMPARE(identity.presence, presence);
    // exists is true only for a regular file; a folder or pipe there does not count.
    QCOMPARE(identity.exists, presence == FileIdentity::Presence::File);
}

void TestScriptFile::reopenAgreesWithOpen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("refusal"); // a FileProblem::Kind, or -1: it opens again
    QTest::addColumn<qint64>("amount");
    using Kind = FileProblem::Kind;
    const qint64 limit = scriptfile::MaxScriptBytes;
    // count lines of length 'x' characters, each ended by LF; lines(3, 0) is three empty lines.
    const auto lines = [](qsizetype count, qsizetype length) {
        return QString(length, u'x').append(u'\n').repeated(count);
    };
    // Charsets pass through int columns and are turned back into ScriptCharset below.
    const int cp1251 = int(ScriptCharset::Windows1251);
    const int utf8 = int(ScriptCharset::Utf8);
    const int utf16 = int(ScriptCharset::Utf16LE);
    // Lines of 1,022 characters: with CR LF, 1,024 bytes each.
    QTest::newRow("as big as Open takes") << lines(limit / 1024, 1022) << cp1251 << -1 << qint64(0);
    // The two unended letters add two bytes past the full lines.
    QTest::newRow("two characters more")
        << lines(limit / 1024, 1022) + u"ab"_s << cp1251 << int(Kind::TooBig) << limit + 2;
    // Every line break grows by a byte when saved as CR LF.
    QTest::newRow("line breaks made CR LF")
        << lines(limit / 1023, 1022) << cp1251 << int(Kind::TooBig) << limit / 1023 * 1024;
    // (limit / 2 + 1) letters at two bytes each, which is limit + 2 when the limit is even.
    QTest::newRow("each Cyrillic letter two bytes in UTF-8")
        << QString(limit / 2 + 1, u'ж') << utf8 << int(Kind::TooBig) << limit + 2;
    // Each line saves as 1,024 UTF-16 units, 2,048 bytes, and the unended 'x' adds two more.
    QTest::newRow("every character two bytes in UTF-16")
        << lines(limit / 2048, 1022) + u'x' << utf16 << int(Kind::TooBig) << limit + 2;
    // Exactly MaxScriptLines empty lines, each one LF.
    QTest::newRow("as many lines as Open takes")
        << lines(scriptfile::MaxScriptLines, 0) << cp1251 << -1 << qint64(0);
    // The unended 'x' starts line MaxScriptLines + 1.
    QTest::newRow("a line more") << lines(scriptfile::MaxScriptLines, 0) + u'x' << cp1251
                                 << int(Kind::TooManyLines)
                                 << qint64(scriptfile::MaxScriptLines + 1);
    // The amount is the length of the too-long line.
    QTest::newRow("a line too long") << u"a\n"_s + QString(MaxLineLength + 1, u'x') << cp1251
                                     << int(Kind::LineTooLong) << qint64(MaxLineLength + 1);
}

// What Save says of a text is what Open then says of the file: the one place that judges
// both.
void TestScriptFile::reopenAgreesWithOpen() {
    QFETCH(QString, text);
    QFETCH(int, charset);
    QFETCH(int, refusal);
    QFETCH(qint64, amount);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    // No row has a byte order mark.
    const ScriptEncoding encoding{ScriptCharset(charset), false};

    // checkReopenable judges the text without writing. save must succeed even where this refuses,
    // so load can then judge the file it wrote.
    const Result<void, FileProblem> reopen = scriptfile::checkReopenable(path, text, encoding);
    QCOMPARE(reopen.ok(), refusal < 0);
    if (!reopen.ok()) {
        QCOMPARE(int(reopen.reason().kind), refusal);
        QCOMPARE(reopen.reason().amount, amount);
    }
    const Saved saved = scriptfile::save(path, text, encoding);
    QVERIFY2(saved.ok(), qPrintable(errorOf(saved)));
    const Loaded loaded = scriptfile::load(path);
    QCOMPARE(loaded.ok(), reopen.ok());
    // A refusal must be equal in every field, path and amount included.
    if (!loaded.ok())
        QCOMPARE(loaded.reason(), reopen.reason());
    else
        QCOMPARE(loaded.value().text, text);
}

void TestScriptFile::changedWhileSavingIsKept_data() {
    QTest::addColumn<QByteArray>("before");    // empty: no file
    QTest::addColumn<QByteArray>("meanwhile"); // empty: deleted
    QTest::newRow("rewritten") << QByteArray("bind a b\r\n") << QByteArray("bind a c\r\n");
    QTest::newRow("deleted") << QByteArray("bind a b\r\n") << QByteArray();
    QTest::newRow("made where none was") << QByteArray() << QByteArray("echo game\r\n");
}

// Another program's write between the last look and the save is not overwritten unasked.
void TestScriptFile::changedWhileSavingIsKept() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, meanwhile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    if (!before.isEmpty())
        QVERIFY(writeBytes(path, before));
    // The identity the save is told it last saw; in the "made where none was" row it records that
    // no file stood there.
    const FileIdentity seen = FileIdentity::ofFile(path);
    if (meanwhile.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(writeBytes(path, meanwhile));

    // The empty braces pass a default ScriptEncoding. The fourth argument is the identity compared
    // with what stands at the path now.
    const Saved refused = scriptfile::save(path, u"bind a mine\n"_s, {}, seen);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.reason().kind, FileProblem::Kind::ChangedWhileSaving);
    // The other program's outcome stays: its bytes, or no file at all.
    QCOMPARE(QFile::exists(path), !meanwhile.isEmpty());
    if (!meanwhile.isEmpty())
        QCOMPARE(readBytes(path), meanwhile);
    // No temporary file is left: one file when the other program's file stands, none when it was
    // deleted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             meanwhile.isEmpty() ? 0 : 1);

    // Asked again with the file as it is now, the save goes through.
    const Saved saved = scriptfile::save(path, u"bind a mine\n"_s, {}, FileIdentity::ofFile(path));
    QVERIFY2(saved.ok(), qPrintable(errorOf(saved)));
    QCOMPARE(readBytes(path), QByteArray("bind a mine\r\n"));
}

void TestScriptFile::unencodableTextLeavesFileUntouched() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    const QByteArray old("bind a b\r\n");
    QVERIFY(writeBytes(path, old));

    // With no encoding given, the text is encoded as Windows-1251, as the expected sentence shows,
    // so '中' cannot be written.
    const Saved result = scriptfile::save(path, u"bind a b\nsay 中\n"_s);
    QCOMPARE(errorOf(result), u"Cannot save the script to "_s + QDir::toNativeSeparators(path) +
                                  u": line 2 holds the character U+4E2D '中', which the "
                                  u"Windows-1251 code page does not have. "_s +
                                  keptAfterFailedSave());
    // The old file is untouched, and no temporary file remains beside it.
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"config.cfg"_s));

    const QString fresh = dir.filePath(u"new.cs"_s);
    // Refused before anything is made, so no new file appears.
    const Saved refused = scriptfile::save(fresh, u"中"_s);
    QVERIFY(errorOf(refused).endsWith(fileSentence(FileSentence::NothingWritten)));
    QVERIFY(!QFile::exists(fresh));
}

void TestScriptFile::saveFails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder in place of the file") << u"folder"_s << u"it is a folder"_s;
    QTest::newRow("missing folder")
        << u"missing/config.cs"_s << u"the folder {missing} does not exist"_s;
#ifdef Q_OS_WIN
    QTest::newRow("file in place of the folder")
        << u"plain.cfg/config.cs"_s << systemWords(ERROR_PATH_NOT_FOUND);
#else
    QTest::newRow("file in place of the folder")
        << u"plain.cfg/config.cs"_s << u"Not a directory"_s;
#endif
}

// Nothing in the folder changes when the file cannot be created.
void TestScriptFile::saveFails() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QVERIFY(writeBytes(dir.filePath(u"folder/inside.cfg"_s), "inside"));
    QVERIFY(writeBytes(dir.filePath(u"plain.cfg"_s), "plain"));
    const QString path = dir.filePath(name);
    // The row's {missing} becomes the missing folder's native path, which depends on the scratch
    // folder.
    reason.replace(u"{missing}"_s, QDir::toNativeSeparators(dir.filePath(u"missing"_s)));

    // No file stood there: none was kept, nothing was written.
    const Saved result = scriptfile::save(path, u"bind a b\n"_s);
    // false: no file stood at these paths, so the sentence must end by saying nothing was written.
    verifySaveError(errorOf(result), path, reason, false);
    // Nothing new in the scratch folder or in the folder that stands where the file would go, and
    // neither existing file changes.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({u"folder"_s, u"plain.cfg"_s}));
    QCOMPARE(QDir(dir.filePath(u"folder"_s))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList(u"inside.cfg"_s));
    QCOMPARE(readBytes(dir.filePath(u"folder/inside.cfg"_s)), QByteArray("inside"));
    QCOMPARE(readBytes(dir.filePath(u"plain.cfg"_s)), QByteArray("plain"));
}

void TestScriptFile::readOnlyFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    const QByteArray old("old\r\n");
    QVERIFY(writeBytes(path, old));
    // The folder's own permissions are kept so they can be put back afterwards.
    const QFileDevice::Permissions writable = QFile::permissions(dir.path());
    // No write bit for anyone, so no file, temporary or final, can be made in the folder.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    // Filled inside the scope while the user change lasts, and read after it.
    std::optional<Saved> result;
    {
        // Folder permissions do not stop root: an unprivileged user owns the file then.
        const Unprivileged user(path);
        result = scriptfile::save(path, u"new\n"_s);
    }
    // Restored before any check, since a failing check returns early.
    QFile::setPermissions(dir.path(), writable);
    // Where this user gets past the folder's permissions anyway, there is nothing to check.
    if (result->ok())
        QSKIP("Folder permissions do not stop this user");
    // The folder is what refuses, and the sentence names it.
    verifySaveError(errorOf(*result), path,
                    u"the folder "_s + QDir::toNativeSeparators(dir.path()) +
                        u" does not let this user make files in it (Permission denied)"_s);
    // The old file keeps its bytes.
    QCOMPARE(readBytes(path), old);
}

void TestScriptFile::diskFullLeavesOldBytes_data() {
    QTest::addColumn<int>("size");
    // Qt buffers small writes, so the short one fails only when flushed.
    QTest::newRow("fails at flush") << 1000;
    // A million characters go past Qt's buffer, so the write call itself fails.
    QTest::newRow("fails at write") << 1000 * 1000;
}

void TestScriptFile::diskFullLeavesOldBytes() {
#ifdef Q_OS_UNIX
    QFETCH(int, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    const QByteArray old("old\r\n");
    QVERIFY(writeBytes(path, old));
    const QString text(size, QChar(u'x'));

    std::optional<Saved> result;
    bool limited = false;
    {
        // Any write that takes a file past 100 bytes fails while this lives; both texts are longer
        // than that.
        const FileSizeLimit limit(100);
        limited = limit.active();
        // The result is only kept here; it is checked after the limit is lifted, when the test log
        // can be written again.
        result = scriptfile::save(path, text);
    }
    // Fails instead of passing by chance when the limit could not be set.
    QVERIFY(limited);
    // The reason is the system's wording for a file over its size limit.
    verifySaveError(errorOf(*result), path, u"File too large"_s);
    QCOMPARE(readBytes(path), old);
    // The temporary file that could not grow is gone as well.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"config.cfg"_s));
#else
    QSKIP("Needs a file size limit");
#endif
}

// A real full disk: a 64 KiB file system filled but for a little room.
void TestScriptFile::fullFileSystem() {
    // tmpfs limited to 64 KiB.
    const SmallFileSystem disk(u"size=64k"_s);
    if (!disk.mounted())
        QSKIP("Cannot mount a small file system here (needs root); the size limit stands in");
    const QString path = disk.filePath(u"config.cfg"_s);
    const QByteArray old("old\r\n");
    QVERIFY(writeBytes(path, old));
    QFile filler(disk.filePath(u"filler"_s));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Writing 4 KiB at a time stops at the first short write or failed flush, with the space
    // nearly used, so the 20,000-byte save cannot fit.
    while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
    }
    filler.close();

    const Saved result = scriptfile::save(path, QString(20000, u'x'));
    verifySaveError(errorOf(result), path, u"No space left on device"_s);
    QCOMPARE(readBytes(path), old);
    // Only the old script and the filler remain; the failed save left no temporary file.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({u"config.cfg"_s, u"filler"_s}));
}

void TestScriptFile::readOnlyFileSystem() {
    SmallFileSystem disk(u"size=64k"_s);
    if (!disk.mounted())
        QSKIP("Cannot mount a small file system here (needs root)");
    const QString path = disk.filePath(u"config.cfg"_s);
    const QByteArray old("old\r\n");
    QVERIFY(writeBytes(path, old));
    // Remounted read-only after the old file is written, so the file exists but nothing on the
    // file system can change.
    disk.remount(u"ro"_s);

    const Saved result = scriptfile::save(path, u"new\n"_s);
    // Set back to read-write before any check, so the files can go when the mount does.
    disk.remount(u"rw"_s);
    verifySaveError(errorOf(result), path, u"Read-only file system"_s);
    QCOMPARE(readBytes(path), old);
}

void TestScriptFile::permissionsKept_data() {
    QTest::addColumn<int>("permissions");
    using P = QFileDevice::Permission;
    QTest::newRow("owner only") << int(P::ReadOwner | P::WriteOwner);
    QTest::newRow("group reads, others run")
        << int(P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ExeOther);
    // Write for everyone is kept as well, not narrowed.
    QTest::newRow("all may write") << int(P::ReadOwner | P::WriteOwner | P::ReadGroup |
                                          P::WriteGroup | P::ReadOther | P::WriteOther);
}

void TestScriptFile::permissionsKept() {
    QFETCH(int, permissions);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    QVERIFY(writeBytes(path, "old"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions::fromInt(permissions)));
    // What must be kept is the mode as the system actually set it, read back after setting.
    const QFileDevice::Permissions before = QFile::permissions(path);

    const Saved result = scriptfile::save(path, u"new\n"_s);
    QVERIFY2(result.ok(), qPrintable(errorOf(result)));
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    // save must keep the old file's mode, whichever way it writes.
    QCOMPARE(QFile::permissions(path), before);
}

// Not those of a private temporary file.
void TestScriptFile::newFileGetsUsualPermissions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file made the ordinary way shows which permissions this process gives new files.
    const QString usual = dir.filePath(u"usual.cfg"_s);
    QVERIFY(writeBytes(usual, "x"));
    const QString path = dir.filePath(u"config.cfg"_s);

    const Saved result = scriptfile::save(path, u"x"_s);
    QVERIFY2(result.ok(), qPrintable(errorOf(result)));
    // The file save creates must get the same permissions.
    QCOMPARE(QFile::permissions(path), QFile::permissions(usual));
}

// A script linked into the game's folder stays a link, and its target gets the text.
void TestScriptFile::symlinkKept() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(u"target.cfg"_s);
    const QString link = dir.filePath(u"link.cfg"_s);
    QVERIFY(writeBytes(target, "old"));
    QVERIFY(QFile::link(target, link));

    const Saved result = scriptfile::save(link, u"new\n"_s);
    QVERIFY2(result.ok(), qPrintable(errorOf(result)));
    // The link itself was not replaced by a regular file.
    QVERIFY(QFileInfo(link).isSymLink());
    // The text went to the link's target, with CR LF.
    QCOMPARE(readBytes(target), QByteArray("new\r\n"));
#else
    QSKIP("Links are shortcut files here");
#endif
}

QTEST_GUILESS_MAIN(TestScriptFile)
#include "tst_scriptfile.moc"
