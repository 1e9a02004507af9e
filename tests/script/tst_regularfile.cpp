/*
 * Checks readRegularFile, which returns a file's whole bytes within a byte limit, or a FileProblem
 * giving the kind of refusal, the path, the amount found and, for some kinds, the limit or the
 * system's reason. initTestCase builds one shared scratch folder for every slot: files, links of
 * several kinds, a sparse gigabyte file and, on Unix, a pipe, links to devices and a listening
 * socket. Refusals are read through readWithin on a detached thread, so a reader that blocks on a
 * pipe or device fails the test after five seconds instead of hanging it.
 */
#include "script/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace quorbind;

// Lets FileProblem::Kind serve as a QTest data column.
Q_DECLARE_METATYPE(FileProblem::Kind)

namespace {

using Read = Result<QByteArray, FileProblem>;

// True only when the file opened and every byte was written; QFile closes the file when it goes
// out of scope.
bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The read, or nothing when it has not come back within a few seconds: a reader that waits
// on a pipe would hang the test for good. The thread is left to itself then.
std::optional<Read> readWithin(const QString &path, qint64 limit) {
    // The promise is shared with the thread, so it still exists when a detached thread finishes
    // after this function has already returned on timeout.
    auto result = std::make_shared<std::promise<Read>>();
    std::future<Read> done = result->get_future();
    std::thread([result, path, limit] {
        result->set_value(readRegularFile(path, limit));
    }).detach();
    // Five seconds is the whole wait; a thread still running after that is never joined.
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
        return std::nullopt;
    return done.get();
}

#ifdef Q_OS_UNIX
// A listening socket at `path`, closed when this goes.
class Socket {
  public:
    // The socket is made before the path is checked. A path that is too long leaves m_bound false,
    // and the socket row then skips.
    explicit Socket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The ">=" leaves room for the terminating NUL that qstrcpy writes into sun_path.
        if (m_fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
            return;
        qstrcpy(address.sun_path, name.constData());
        // The socket counts as bound only if both bind and listen (backlog one) succeed. Either
        // way the descriptor stays open for the destructor to close.
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
                  ::listen(m_fd, 1) == 0;
    }
    ~Socket() {
        // m_fd is negative only when socket() failed; then there is nothing to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Not copyable, since two copies would close the same descriptor.
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    bool bound() const { return m_bound; }

  private:
    int m_fd;
    bool m_bound = false;
};
#endif

} // namespace

class RegularFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
#ifdef Q_OS_UNIX
    // Held for the whole run, so the socket file is still a listening socket when the reads look
    // at it.
    std::unique_ptr<Socket> m_socket;
#endif

    QString path(const QString &name) const {
        return m_dir.filePath(name);
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Fifteen bytes with CR, LF and a NUL in the middle. The explicit length keeps "tail"
        // after the NUL.
        QVERIFY(writeBytes(path(u"script.cfg"_s), QByteArray("bind a b\r\n\0tail", 15)));
        QVERIFY(writeBytes(path(u"empty.cfg"_s), {}));
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder"_s));
        QVERIFY(QFile::link(path(u"script.cfg"_s), path(u"link.cfg"_s)));
        // broken.cfg points to a name that is never made.
        QVERIFY(QFile::link(path(u"nowhere.cfg"_s), path(u"broken.cfg"_s)));
        // loop.cfg points to itself, so following it never reaches a file.
        QVERIFY(QFile::link(path(u"loop.cfg"_s), path(u"loop.cfg"_s)));
        QVERIFY(QFile::link(path(u"folder"_s), path(u"folderlink.cfg"_s)));
        QFile sparse(path(u"sparse.cfg"_s));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(qint64{1} << 30)); // a gigabyte of nothing: costs no disk
#ifdef Q_OS_UNIX
        // 0600 gives the owner read and write only.
        QVERIFY(mkfifo(QFile::encodeName(path(u"pipe"_s)).constData(), 0600) == 0);
        QVERIFY(QFile::link(path(u"pipe"_s), path(u"pipelink.cfg"_s)));
        // Links to character devices; reading either of them to its end would never finish.
        QVERIFY(QFile::link(u"/dev/zero"_s, path(u"zero.cfg"_s)));
        QVERIFY(QFile::link(u"/dev/urandom"_s, path(u"urandom.cfg"_s)));
        m_socket = std::make_unique<Socket>(path(u"socket"_s));
#endif
    }

    void readsRegularFilesWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray script("bind a b\r\n\0tail", 15);
        QTest::newRow("every byte, NUL and CR included")
            << u"script.cfg"_s << qint64(100) << script;
        // A limit equal to the size is accepted: 15 bytes under a limit of 15.
        QTest::newRow("exactly the limit") << u"script.cfg"_s << qint64(15) << script;
        QTest::newRow("through a link") << u"link.cfg"_s << qint64(100) << script;
        // An empty file under a zero limit reads as ok, with no bytes.
        QTest::newRow("empty") << u"empty.cfg"_s << qint64(0) << QByteArray();
    }
    void readsRegularFilesWhole() {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(QByteArray, bytes);
        const Read read = readRegularFile(path(name), limit);
        QVERIFY(read.ok());
        QCOMPARE(read.value(), bytes);
    }

    void refusesWhatIsNoRegularFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<FileProblem::Kind>("kind");
        QTest::addColumn<qint64>("amount");
        using Kind = FileProblem::Kind;
        // Under a limit of 14 the 15-byte file is one byte over, and amount reports its size, 15.
        QTest::newRow("one byte over the limit")
            << u"script.cfg"_s << qint64(14) << Kind::TooBig << qint64(15);
        // The limit is 2 << 20, that is 2,097,152 bytes. The sparse file's size, 1,073,741,824, is
        // reported as the amount.
        QTest::newRow("a gigabyte")
            << u"sparse.cfg"_s << qint64(2 << 20) << Kind::TooBig << (qint64(1) << 30);
        QTest::newRow("folder") << u"folder"_s << qint64(100) << Kind::IsFolder << qint64(0);
        QTest::newRow("link to a folder")
            << u"folderlink.cfg"_s << qint64(100) << Kind::IsFolder << qint64(0);
        QTest::newRow("link to nothing")
            << u"broken.cfg"_s << qint64(100) << Kind::IsBrokenLink << qint64(0);
        // A link to itself is reported like a link to nothing.
        QTest::newRow("link to itself")
            << u"loop.cfg"_s << qint64(100) << Kind::IsBrokenLink << qint64(0);
        QTest::newRow("missing") << u"missing.cfg"_s << qint64(100) << Kind::CannotOpen
                                 << qint64(0);
        // A path through a regular file cannot be opened, since the file is no folder.
        QTest::newRow("under a file")
            << u"script.cfg/x.cfg"_s << qint64(100) << Kind::CannotOpen << qint64(0);
        // The empty name is passed as it is, not joined to the scratch folder.
        QTest::newRow("no name") << QString() << qint64(100) << Kind::CannotOpen << qint64(0);
#ifdef Q_OS_UNIX
        // Opening this pipe for reading with no writer would block.
        QTest::newRow("pipe without a writer")
            << u"pipe"_s << qint64(100) << Kind::IsDevice << qint64(0);
        QTest::newRow("link to a pipe")
            << u"pipelink.cfg"_s << qint64(100) << Kind::IsDevice << qint64(0);
        QTest::newRow("link to /dev/zero")
            << u"zero.cfg"_s << qint64(100) << Kind::IsDevice << qint64(0);
        QTest::newRow("link to /dev/urandom")
            << u"urandom.cfg"_s << qint64(100) << Kind::IsDevice << qint64(0);
        QTest::newRow("/dev/zero itself")
            << u"/dev/zero"_s << qint64(100) << Kind::IsDevice << qint64(0);
        QTest::newRow("socket") << u"socket"_s << qint64(100) << Kind::IsDevice << qint64(0);
#endif
    }
    // Refused at once, without waiting on a pipe or reading a device.
    void refusesWhatIsNoRegularFile() {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(FileProblem::Kind, kind);
        QFETCH(qint64, amount);
#ifdef Q_OS_UNIX
        // Skipped when binding failed, for instance when the scratch path is too long for a socket
        // address.
        if (name == u"socket" && !m_socket->bound())
            QSKIP("Cannot make a socket here");
#endif
        // Absolute paths such as /dev/zero, and the empty name, are used as given; other names are
        // joined to the scratch folder. The reported path must equal this same string.
        const QString file = name.startsWith(u'/') || name.isEmpty() ? name : path(name);
        const std::optional<Read> read = readWithin(file, limit);
        // An empty optional means the five-second wait ran out.
        QVERIFY2(read, "the read did not come back");
        QVERIFY(!read->ok());
        QCOMPARE(read->reason().kind, kind);
        QCOMPARE(read->reason().path, file);
        QCOMPARE(read->reason().amount, amount);
        // Only TooBig rows check the limit back, and only CannotOpen rows need the system's
        // reason.
        if (kind == FileProblem::Kind::TooBig)
            QCOMPARE(read->reason().limit, limit);
        if (kind == FileProblem::Kind::CannotOpen)
            QVERIFY(!read->reason().systemReason.isEmpty());
    }

#ifdef Q_OS_UNIX
    // A pipe with a writer that keeps it open is refused all the same, and not read.
    void pipeWithAWriterIsNotRead() {
        QFile writer(path(u"pipe"_s));
        // Opening a FIFO to write blocks until a reader opens it, so the open runs on a thread of
        // its own.
        std::thread opener([&writer] { (void)writer.open(QIODevice::WriteOnly); });
        // The writer waits for a reader: open the pipe for reading alongside, without blocking.
        const int reader =
            ::open(QFile::encodeName(path(u"pipe"_s)).constData(), O_RDONLY | O_NONBLOCK);
        // The non-blocking open above lets the writer's open complete, so this join returns.
        opener.join();
        QVERIFY(writer.isOpen());
        // The pipe now has a writer and bytes waiting, yet it must still be refused rather than
        // read.
        writer.write("bind a b\n");
        writer.flush();
        const std::optional<Read> read = readWithin(path(u"pipe"_s), 100);
        ::close(reader);
        QVERIFY(read);
        QVERIFY(!read->ok());
        QCOMPARE(read->reason().kind, FileProblem::Kind::IsDevice);
    }

    // A file whose size says nothing (the system's files under /proc) is read up to one byte
    // past the limit and no further.
    void fileLargerThanItsSizeIsReadToTheLimit() {
        const QString status = u"/proc/self/status"_s;
        // Needs a file that reports size 0 but holds bytes; on other systems the test skips.
        if (!QFileInfo(status).isFile() || QFileInfo(status).size() != 0)
            QSKIP("No file here gives a size of 0 and holds bytes");
        // With a limit of one mebibyte, the whole status text comes back.
        const Read whole = readRegularFile(status, 1 << 20);
        QVERIFY(whole.ok());
        QVERIFY(whole.value().startsWith("Name:"));
        const Read cut = readRegularFile(status, 10);
        QVERIFY(!cut.ok());
        QCOMPARE(cut.reason().kind, FileProblem::Kind::TooBig);
        QVERIFY(cut.reason().atLeast);
        // Under a limit of 10, reading stops at 11 bytes, one past the limit. atLeast marks 11 as
        // a lower bound, not the file's size.
        QCOMPARE(cut.reason().amount, 11);
    }

    void unreadableFileGivesTheSystemsReason() {
        const QString locked = path(u"locked.cfg"_s);
        QVERIFY(writeBytes(locked, "secret"));
        // Write-only for the owner, so a read-only open is refused to anyone permissions stop.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        const Read read = readRegularFile(locked, 100);
        // Read permission is put back before any check can return early.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (read.ok())
            QSKIP("File permissions do not stop this user (root)");
        QCOMPARE(read.reason().kind, FileProblem::Kind::CannotOpen);
        // The reason is the system's own wording for a denied permission.
        QCOMPARE(read.reason().systemReason, u"Permission denied"_s);
    }
#endif
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
