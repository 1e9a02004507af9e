#include "script/scriptfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace quorbind;

namespace {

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

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString cannotCreate(const QString &path) {
    return u"Cannot create file %1."_s.arg(QDir::toNativeSeparators(path));
}

#ifdef Q_OS_UNIX
// Files may not grow beyond a given size while this lives, the way a full disk stops them.
// Nothing may be printed meanwhile: the test log is a file too.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of ending the process
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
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

} // namespace

class TestScriptFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void loadFails_data();
    void loadFails();
    void tooLongFileRefused();
    void unencodableTextLeavesFileUntouched();
    void saveFails_data();
    void saveFails();
    void readOnlyFolder();
    void diskFullLeavesOldBytes_data();
    void diskFullLeavesOldBytes();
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
    for (char16_t c = 0; c < 0x80; ++c)
        allText.append(QChar(c == u'\r' ? u'\n' : c));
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

    const scriptfile::LoadResult loaded = scriptfile::load(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.text, text);

    // Over the file itself, and as a new file.
    const QString copy = dir.filePath(u"copy.cs"_s);
    for (const QString &target : {path, copy}) {
        const scriptfile::SaveResult result = scriptfile::save(target, loaded.text);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(readBytes(target), saved);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({u"config.cfg"_s, u"copy.cs"_s}));
}

void TestScriptFile::loadFails_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << u"missing.cs"_s;
    QTest::newRow("folder") << u"folder"_s;
}

void TestScriptFile::loadFails() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const QString path = dir.filePath(name);

    const scriptfile::LoadResult loaded = scriptfile::load(path);
    QCOMPARE(loaded.error, u"Cannot open file %1."_s.arg(QDir::toNativeSeparators(path)));
    QVERIFY(loaded.text.isEmpty());
}

void TestScriptFile::tooLongFileRefused() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"huge.cfg"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(64 * 1024 * 1024 + 1)); // sparse where the file system allows
    file.close();

    const scriptfile::LoadResult loaded = scriptfile::load(path);
    QCOMPARE(loaded.error, u"Text exceeds memo capacity."_s);
}

void TestScriptFile::unencodableTextLeavesFileUntouched() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.cfg"_s);
    const QByteArray old("bind a b\r\n");
    QVERIFY(writeBytes(path, old));

    const scriptfile::SaveResult result = scriptfile::save(path, u"bind a b\nsay 中\n"_s);
    QCOMPARE(result.error, u"Cannot save the script: line 2 holds the character U+4E2D '中', "
                           u"which the Windows-1251 code page does not have."_s);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"config.cfg"_s));

    const QString fresh = dir.filePath(u"new.cs"_s);
    QVERIFY(!scriptfile::save(fresh, u"中"_s).ok());
    QVERIFY(!QFile::exists(fresh));
}

void TestScriptFile::saveFails_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("folder in place of the file") << u"folder"_s;
    QTest::newRow("missing folder") << u"missing/config.cs"_s;
    QTest::newRow("file in place of the folder") << u"plain.cfg/config.cs"_s;
}

// Nothing in the folder changes when the file cannot be created.
void TestScriptFile::saveFails() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QVERIFY(writeBytes(dir.filePath(u"folder/inside.cfg"_s), "inside"));
    QVERIFY(writeBytes(dir.filePath(u"plain.cfg"_s), "plain"));
    const QString path = dir.filePath(name);

    const scriptfile::SaveResult result = scriptfile::save(path, u"bind a b\n"_s);
    QCOMPARE(result.error, cannotCreate(path));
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
    const QFileDevice::Permissions writable = QFile::permissions(dir.path());
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool stillWritable = writeBytes(dir.filePath(u"probe"_s), "probe");

    const scriptfile::SaveResult result = scriptfile::save(path, u"new\n"_s);
    QFile::setPermissions(dir.path(), writable);
    if (stillWritable)
        QSKIP("Folder permissions do not stop this user (root)");
    QCOMPARE(result.error, cannotCreate(path));
    QCOMPARE(readBytes(path), old);
}

void TestScriptFile::diskFullLeavesOldBytes_data() {
    QTest::addColumn<int>("size");
    // Qt buffers small writes, so the short one fails only when flushed.
    QTest::newRow("fails at flush") << 1000;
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

    scriptfile::SaveResult result;
    bool limited = false;
    {
        const FileSizeLimit limit(100);
        limited = limit.active();
        result = scriptfile::save(path, text);
    }
    QVERIFY(limited);
    QCOMPARE(result.error, u"Stream write error."_s);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"config.cfg"_s));
#else
    QSKIP("Needs a file size limit");
#endif
}

void TestScriptFile::permissionsKept_data() {
    QTest::addColumn<int>("permissions");
    using P = QFileDevice::Permission;
    QTest::newRow("owner only") << int(P::ReadOwner | P::WriteOwner);
    QTest::newRow("group reads, others run")
        << int(P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ExeOther);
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
    const QFileDevice::Permissions before = QFile::permissions(path);

    const scriptfile::SaveResult result = scriptfile::save(path, u"new\n"_s);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    QCOMPARE(QFile::permissions(path), before);
}

// Not those of a private temporary file.
void TestScriptFile::newFileGetsUsualPermissions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString usual = dir.filePath(u"usual.cfg"_s);
    QVERIFY(writeBytes(usual, "x"));
    const QString path = dir.filePath(u"config.cfg"_s);

    const scriptfile::SaveResult result = scriptfile::save(path, u"x"_s);
    QVERIFY2(result.ok(), qPrintable(result.error));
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

    const scriptfile::SaveResult result = scriptfile::save(link, u"new\n"_s);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("new\r\n"));
#else
    QSKIP("Links are shortcut files here");
#endif
}

QTEST_GUILESS_MAIN(TestScriptFile)
#include "tst_scriptfile.moc"
