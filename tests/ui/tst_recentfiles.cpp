/*
 * Checks RecentFiles, a list of recently used paths. add puts a path on top, moving it there if it
 * is already listed, and the list holds at most RecentFiles::MaxCount entries. Paths are made
 * absolute and compared so that "sub/../a.cfg" and "a.cfg" count as one. A list built from saved
 * paths is cleaned the same way, in order; remove and removeMissing take entries out. All paths
 * are built inside one QTemporaryDir through path and paths.
 */
#include "ui/files/recentfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestRecentFiles : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }
    QStringList paths(const QStringList &names) const {
        QStringList out;
        for (const QString &name : names)
            out << path(name);
        return out;
    }
    // Creates an empty file, closed when the QFile goes out of scope.
    void touch(const QString &name) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void addKeepsTheMostRecentFirstAndEachOnce_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("newest first") << QStringList{u"a.cfg"_s, u"b.cfg"_s, u"c.cs"_s}
                                      << QStringList{u"c.cs"_s, u"b.cfg"_s, u"a.cfg"_s};
        QTest::newRow("a repeat moves to the top")
            << QStringList{u"a.cfg"_s, u"b.cfg"_s, u"c.cs"_s, u"a.cfg"_s}
            << QStringList{u"a.cfg"_s, u"c.cs"_s, u"b.cfg"_s};
        QTest::newRow("the top again changes nothing")
            << QStringList{u"a.cfg"_s, u"b.cfg"_s, u"b.cfg"_s}
            << QStringList{u"b.cfg"_s, u"a.cfg"_s};
        // Neither sub nor any of these files exists, so matching two names for one file does not
        // need the file on disk.
        QTest::newRow("one file reached two ways")
            << QStringList{u"a.cfg"_s, u"sub/../a.cfg"_s, u"./b.cfg"_s, u"b.cfg"_s}
            << QStringList{u"b.cfg"_s, u"a.cfg"_s};
    }
    void addKeepsTheMostRecentFirstAndEachOnce() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        RecentFiles recent;
        for (const QString &name : added)
            recent.add(path(name));
        QCOMPARE(recent.paths(), paths(expected));
    }

    void theOldestDropsOffPastEight() {
        RecentFiles recent;
        QStringList added;
        // Each new path is prepended to added, which keeps it newest first like the list; MaxCount
        // + 2 adds make the two oldest fall off.
        for (int i = 1; i <= RecentFiles::MaxCount + 2; ++i) {
            added.prepend(path(u"f%1.cfg"_s.arg(i)));
            recent.add(added.first());
        }
        QCOMPARE(recent.paths(), added.first(RecentFiles::MaxCount));
        // A file already listed moves up and pushes nothing out.
        recent.add(added.last(3).first());
        QCOMPARE(recent.paths().size(), RecentFiles::MaxCount);
        QCOMPARE(recent.paths().first(), added.last(3).first());
    }

    void relativeNamesAreKeptAbsolute() {
        RecentFiles recent;
        recent.add(u"relative.cfg"_s);
        QVERIFY(QDir::isAbsolutePath(recent.paths().first()));
        // An empty path is ignored.
        recent.add(QString());
        QCOMPARE(recent.paths().size(), 1);
    }

    void aSavedListIsCleanedInOrder() {
        // The empty entry and the repeated "./a.cfg" are dropped, and the f files then fill the
        // list up to MaxCount.
        QStringList saved{QString(), path(u"a.cfg"_s), path(u"b.cfg"_s), path(u"./a.cfg"_s)};
        for (int i = 1; i <= RecentFiles::MaxCount; ++i)
            saved << path(u"f%1.cfg"_s.arg(i));
        const RecentFiles recent(saved);
        QCOMPARE(recent.paths().size(), RecentFiles::MaxCount);
        QCOMPARE(recent.paths().mid(0, 3), paths({u"a.cfg"_s, u"b.cfg"_s, u"f1.cfg"_s}));
        // a and b take two places, so the f files stop at MaxCount − 2, which this check names as
        // f6.
        QCOMPARE(recent.paths().last(), path(u"f6.cfg"_s));
    }

    void removeTakesOutOneFile() {
        RecentFiles recent(paths({u"a.cfg"_s, u"b.cfg"_s}));
        // remove returns false for a path that is not listed.
        QVERIFY(!recent.remove(path(u"c.cfg"_s)));
        QVERIFY(recent.remove(path(u"sub/../a.cfg"_s)));
        QCOMPARE(recent.paths(), paths({u"b.cfg"_s}));
        QVERIFY(recent.remove(path(u"b.cfg"_s)));
        QVERIFY(recent.isEmpty());
    }

    void missingFilesAreRemovedAndNamed() {
        touch(u"kept1.cfg"_s);
        touch(u"kept2.cs"_s);
        // A folder bearing a file's name counts as missing too.
        QVERIFY(QDir(folder.path()).mkpath(u"a-folder.cfg"_s));
        RecentFiles recent(paths(
            {u"gone1.cfg"_s, u"kept1.cfg"_s, u"a-folder.cfg"_s, u"kept2.cs"_s, u"gone2.cfg"_s}));
        // removeMissing returns the removed paths in list order.
        QCOMPARE(recent.removeMissing(),
                 paths({u"gone1.cfg"_s, u"a-folder.cfg"_s, u"gone2.cfg"_s}));
        QCOMPARE(recent.paths(), paths({u"kept1.cfg"_s, u"kept2.cs"_s}));
        QVERIFY(recent.removeMissing().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
