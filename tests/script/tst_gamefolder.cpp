/*
 * Checks how the game's script folder is found. gameScriptFolderCandidates turns a Steam path and
 * a list of Half-Life folders into an ordered list of cstrike folders. findGameScriptFolder is
 * expected to return the first of them that exists as a folder, in native separators.
 * usualHalfLifeFolders builds default folders from a drive and program-files folders, and
 * gameFolderPlacesOnThisSystem reads Steam's path from a given registry key. found() builds each
 * row's folders under a fresh QTemporaryDir so that only folders really made can match, and the
 * registry test writes and then removes a key of its own.
 */
#include "script/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestGameFolder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void candidates_data();
    void candidates();
    void found_data();
    void found();
    void usualFolders();
    void steamPathFromRegistry();
};

void TestGameFolder::candidates_data() {
    QTest::addColumn<QString>("steamPath");
    QTest::addColumn<QStringList>("halfLifeFolders");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing known") << QString() << QStringList() << QStringList();
    QTest::newRow("Steam as the registry spells it")
        << u"c:/program files (x86)/steam"_s << QStringList()
        << QStringList{u"c:/program files (x86)/steam/steamapps/common/Half-Life/cstrike"_s};
    // The trailing backslash on the Steam path does not double the separator, and every backslash
    // comes out as '/'. Steam's cstrike comes first, then each listed folder's cstrike in list
    // order.
    QTest::newRow("Steam first, then the other folders, separators made one")
        << u"D:\\Games\\Steam\\"_s << QStringList{u"C:\\Sierra\\Half-Life"_s}
        << QStringList{u"D:/Games/Steam/steamapps/common/Half-Life/cstrike"_s,
                       u"C:/Sierra/Half-Life/cstrike"_s};
    // Windows names are the same in any case: the same folder is tried once.
    QTest::newRow("repeats and blanks left out")
        << u"  "_s
        << QStringList{u"C:/Sierra/Half-Life"_s, QString(), u"c:\\sierra\\half-life\\"_s,
                       u"C:/Games/Half-Life"_s}
        << QStringList{u"C:/Sierra/Half-Life/cstrike"_s, u"C:/Games/Half-Life/cstrike"_s};
}

void TestGameFolder::candidates() {
    QFETCH(QString, steamPath);
    QFETCH(QStringList, halfLifeFolders);
    QFETCH(QStringList, expected);
    // The two inputs go in as one braced value, Steam path first and then the Half-Life folders,
    // so the order of the fields matters here.
    QCOMPARE(gameScriptFolderCandidates({steamPath, halfLifeFolders}), expected);
}

// Folders and files are made under a scratch folder; every path in a row is relative to it.
void TestGameFolder::found_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("steamPath");
    QTest::addColumn<QStringList>("halfLifeFolders");
    QTest::addColumn<QString>("expected");

    const QString steamGame = u"Steam/steamapps/common/Half-Life"_s;
    // Both cstrike and valve exist under Steam's game. Sierra/Half-Life is listed but never made,
    // so only Steam's folder can match.
    QTest::newRow("Steam's game") << QStringList{steamGame + u"/cstrike"_s, steamGame + u"/valve"_s}
                                  << QString() << u"Steam"_s << QStringList{u"Sierra/Half-Life"_s}
                                  << steamGame + u"/cstrike"_s;
    QTest::newRow("Steam without Counter-Strike: the next folder")
        << QStringList{steamGame + u"/valve"_s, u"Sierra/Half-Life/cstrike"_s} << QString()
        << u"Steam"_s << QStringList{u"Sierra/Half-Life"_s} << u"Sierra/Half-Life/cstrike"_s;
    // The Steam path is given, but nothing under it is made.
    QTest::newRow("Steam's folder gone")
        << QStringList{u"Sierra/Half-Life/cstrike"_s} << QString() << u"Steam"_s
        << QStringList{u"Sierra/Half-Life"_s} << u"Sierra/Half-Life/cstrike"_s;
    QTest::newRow("no Steam") << QStringList{u"Games/Half-Life/cstrike"_s} << QString() << QString()
                              << QStringList{u"Sierra/Half-Life"_s, u"Games/Half-Life"_s}
                              << u"Games/Half-Life/cstrike"_s;
    // A plain file stands where cstrike would be, so nothing counts as found and the answer is
    // empty.
    QTest::newRow("a file named cstrike is no folder")
        << QStringList{u"Sierra/Half-Life"_s} << u"Sierra/Half-Life/cstrike"_s << QString()
        << QStringList{u"Sierra/Half-Life"_s} << QString();
    // Only the bare Steam folder exists, with no steamapps under it.
    QTest::newRow("no game") << QStringList{u"Steam"_s} << QString() << u"Steam"_s
                             << QStringList{u"Sierra/Half-Life"_s} << QString();
}

void TestGameFolder::found() {
    QFETCH(QStringList, folders);
    QFETCH(QString, file);
    QFETCH(QString, steamPath);
    QFETCH(QStringList, halfLifeFolders);
    QFETCH(QString, expected);

    // Each row gets its own scratch folder, removed when this function returns, so rows never see
    // each other's folders.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir root(scratch.path());
    for (const QString &folder : std::as_const(folders))
        QVERIFY(root.mkpath(folder));
    if (!file.isEmpty()) {
        QFile made(root.filePath(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    GameFolderPlaces places;
    // A row with no Steam keeps an empty steamPath; only named paths are joined to the scratch
    // root.
    if (!steamPath.isEmpty())
        places.steamPath = root.filePath(steamPath);
    for (const QString &folder : std::as_const(halfLifeFolders))
        places.halfLifeFolders << root.filePath(folder);

    // The result is compared in native separators, so on Windows the expected path carries
    // backslashes. An empty expected value means nothing was found.
    QCOMPARE(findGameScriptFolder(places),
             expected.isEmpty() ? QString() : QDir::toNativeSeparators(root.filePath(expected)));
}

void TestGameFolder::usualFolders() {
    // The empty program-files entry is skipped. Each other entry keeps its own backslashes and
    // gets "/Steam/steamapps/common/Half-Life" appended. The drive gives Sierra's folder last.
    QCOMPARE(usualHalfLifeFolders(
                 u"C:"_s, {u"C:\\Program Files (x86)"_s, QString(), u"C:\\Program Files"_s}),
             (QStringList{u"C:\\Program Files (x86)/Steam/steamapps/common/Half-Life"_s,
                          u"C:\\Program Files/Steam/steamapps/common/Half-Life"_s,
                          u"C:/Sierra/Half-Life"_s}));
    // No drive and no program-files folders give no folders at all.
    QCOMPARE(usualHalfLifeFolders(QString(), {}), QStringList());
}

// Steam's folder read from the registry, under a key of the test's own.
void TestGameFolder::steamPathFromRegistry() {
    const QString key = u"HKEY_CURRENT_USER\\Software\\Quorbind tests\\Steam"_s;
#ifdef Q_OS_WIN
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString cstrike = scratch.filePath(u"steamapps/common/Half-Life/cstrike"_s);
    QVERIFY(QDir().mkpath(cstrike));
    {
        // Scoped so that the settings object is destroyed, and its value written out, before the
        // places are read.
        QSettings steam(key, QSettings::NativeFormat);
        // The path is stored in lower case; the final comparison lowercases both sides, since
        // Windows names ignore case.
        steam.setValue(u"SteamPath"_s, scratch.path().toLower());
    }
    const GameFolderPlaces places = gameFolderPlacesOnThisSystem(key);
    // The whole test key is removed before any check, because a failing QCOMPARE returns early and
    // would otherwise leave the key behind.
    QSettings(key, QSettings::NativeFormat).remove(QString());
    QCOMPARE(places.steamPath, scratch.path().toLower());
    QVERIFY(!places.halfLifeFolders.isEmpty());
    // Both sides are lowercased and put in native separators before being compared with the
    // cstrike folder made under the registry's Steam path.
    QCOMPARE(findGameScriptFolder(places).toLower(), QDir::toNativeSeparators(cstrike).toLower());
#else
    // Elsewhere there is no registry, and no usual folder to look in.
    const GameFolderPlaces places = gameFolderPlacesOnThisSystem(key);
    QVERIFY(places.steamPath.isEmpty());
    QVERIFY(places.halfLifeFolders.isEmpty());
#endif
}

QTEST_GUILESS_MAIN(TestGameFolder)
#include "tst_gamefolder.moc"
