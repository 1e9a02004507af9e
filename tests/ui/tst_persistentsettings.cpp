/*
 * Checks that PersistentSettings stores its values in an ini file at a given path and reads them
 * back. Values set and saved by one instance must come back on a new instance built from the same
 * path. A missing, damaged or unreadable file, or one holding a bad value, must give defaults for
 * what cannot be read. init() clears whatever a test left at that path, so raw bytes written or a
 * folder planted by one test cannot reach the next. setEverything and verifyEverything are a pair:
 * the second checks exactly what the first sets, so both must change together.
 */
#include "ui/files/persistentsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestPersistentSettings : public QObject {
    Q_OBJECT
  private:
    // One folder is shared by every test function, and initTestCase checks that it was created
    // before any of them runs.
    QTemporaryDir folder;

    QString iniFile() const { return folder.filePath(u"quorbind.ini"_s); }
    // Writes raw bytes that PersistentSettings itself would never write. A failed QVERIFY here
    // returns only from this helper, but it still marks the running test as failed.
    void write(const QByteArray &bytes) const {
        QFile file(iniFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Only checks that the language is not "ru", the value setEverything stores, so the test does
    // not depend on which default language is chosen.
    static void verifyDefaults(const PersistentSettings &settings) {
        QVERIFY(settings.languageCode() != u"ru"_s);
        QCOMPARE(settings.dialog(u"OpenDialog1"_s), DialogMemory());
        QCOMPARE(settings.windowPosition(), std::nullopt);
        QVERIFY(settings.recentFiles().isEmpty());
    }
    // Values of every kind, with names a player may well have: Cyrillic, blanks, commas.
    void setEverything(PersistentSettings &settings) const {
        settings.setLanguageCode(u"ru"_s);
        settings.setDialog(u"OpenDialog1"_s,
                           {folder.path(), u"Config files (*.cfg *.cs)"_s, u"мой конфиг.cfg"_s});
        // The save dialog's folder is empty, so an empty string must also survive the round trip.
        settings.setDialog(u"SaveDialog1"_s, {QString(), u"All files (*)"_s, u"a, b.cs"_s});
        // A negative coordinate checks that the sign is kept through saving and reading.
        settings.setWindowPosition(QPoint(-20, 340));
        settings.setRecentFiles({folder.filePath(u"конфиг.cfg"_s), folder.filePath(u"a, b.cs"_s)});
    }
    void verifyEverything(const PersistentSettings &settings) const {
        QCOMPARE(settings.languageCode(), u"ru"_s);
        QCOMPARE(
            settings.dialog(u"OpenDialog1"_s),
            (DialogMemory{folder.path(), u"Config files (*.cfg *.cs)"_s, u"мой конфиг.cfg"_s}));
        QCOMPARE(settings.dialog(u"SaveDialog1"_s),
                 (DialogMemory{QString(), u"All files (*)"_s, u"a, b.cs"_s}));
        QCOMPARE(settings.windowPosition(), QPoint(-20, 340));
        QCOMPARE(settings.recentFiles(),
                 QStringList({folder.filePath(u"конфиг.cfg"_s), folder.filePath(u"a, b.cs"_s)}));
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }
    // Removes either a leftover file or a leftover folder at the ini path. The unreadable-file
    // test leaves a folder there, which QFile::remove alone would not delete.
    void init() {
        QFile::remove(iniFile());
        QDir(iniFile()).removeRecursively();
    }

    void noFileMeansTheDefaults() {
        PersistentSettings settings(iniFile());
        verifyDefaults(settings);
        // Reading alone must not create the file.
        QVERIFY(!QFile::exists(iniFile()));
    }

    void whatIsSavedIsReadBackInTheNextRun() {
        {
            // The scope destroys the writing instance before a new one reads, as a restart of the
            // program would.
            PersistentSettings settings(iniFile());
            setEverything(settings);
            QVERIFY(settings.save());
        }
        verifyEverything(PersistentSettings(iniFile()));
    }

    // Covers the two small list sizes: first one path that contains a comma, then an empty list,
    // which must replace the old entry rather than leave it.
    void oneRecentFileAndNoneComeBackAsSaved() {
        const QString file = folder.filePath(u"only, one.cfg"_s);
        {
            PersistentSettings settings(iniFile());
            settings.setRecentFiles({file});
            QVERIFY(settings.save());
        }
        QCOMPARE(PersistentSettings(iniFile()).recentFiles(), QStringList{file});
        {
            PersistentSettings settings(iniFile());
            settings.setRecentFiles({});
            QVERIFY(settings.save());
        }
        QVERIFY(PersistentSettings(iniFile()).recentFiles().isEmpty());
    }

    void aDamagedFileMeansTheDefaultsAndIsWrittenOver_data() {
        QTest::addColumn<QByteArray>("content");
        // The explicit length of 16 keeps the embedded zero byte and everything after it. The
        // plain C-string constructor would stop at the first zero.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x89PNG\r\n\x1a\n[[]]==", 16);
        QTest::newRow("unclosed section") << QByteArray("[unclosed\nlanguage=ru\n");
        // Each key holds a value of the wrong type or a language the program does not know.
        QTest::newRow("wrong kinds")
            << QByteArray("[General]\nlanguage=klingon\nrecentFiles=@Point(1 2)\n"
                          "[window]\nx=left\ny=12\n[dialogs]\nOpenDialog1\\folder=@ByteArray(x)\n"
                          "OpenDialog1\\filter=a, b\n");
        QTest::newRow("empty values")
            << QByteArray("[General]\nlanguage=\nrecentFiles=\n[window]\nx=\ny=\n");
    }
    // A damaged file must not prevent a later save from replacing it with content that reads back
    // in full.
    void aDamagedFileMeansTheDefaultsAndIsWrittenOver() {
        QFETCH(QByteArray, content);
        write(content);
        {
            PersistentSettings settings(iniFile());
            verifyDefaults(settings);
            setEverything(settings);
            QVERIFY(settings.save());
        }
        verifyEverything(PersistentSettings(iniFile()));
    }

    void aBadValueLeavesTheOthers() {
        // y is not a number, so the whole window position is dropped, while the language in
        // another section is still read.
        write("[General]\nlanguage=ru\n[window]\nx=10\ny=ten\n");
        const PersistentSettings settings(iniFile());
        QCOMPARE(settings.languageCode(), u"ru"_s);
        QCOMPARE(settings.windowPosition(), std::nullopt);
    }

    void anUnreadableFileMeansTheDefaultsAndSavingSaysSo() {
        // A folder where the file should be: neither reading nor writing can succeed.
        QVERIFY(QDir().mkpath(iniFile()));
        PersistentSettings settings(iniFile());
        verifyDefaults(settings);
        settings.setLanguageCode(u"ru"_s);
        QVERIFY(!settings.save());
        // The failed save left the folder in place.
        QVERIFY(QFileInfo(iniFile()).isDir());
    }

    // A remembered folder that no longer exists reads back as an empty string, while the filter
    // and last name of the same dialog are kept.
    void aFolderThatIsGoneReadsAsNone() {
        const QString gone = folder.filePath(u"gone"_s);
        QVERIFY(QDir().mkpath(gone));
        {
            PersistentSettings settings(iniFile());
            settings.setDialog(u"OpenDialog1"_s, {gone, u"All files (*)"_s, u"x.cfg"_s});
            QVERIFY(settings.save());
        }
        QVERIFY(QDir(gone).removeRecursively());
        QCOMPARE(PersistentSettings(iniFile()).dialog(u"OpenDialog1"_s),
                 (DialogMemory{QString(), u"All files (*)"_s, u"x.cfg"_s}));
    }

    void theUsualFileIsAnIniInTheUsersSettings() {
        // Default-constructed settings pick their own path; only its end is checked, because the
        // user's settings folder differs from machine to machine.
        const PersistentSettings settings;
        QVERIFY(settings.fileName().endsWith(u"Quorbind/quorbind.ini"_s));
    }
};

QTEST_GUILESS_MAIN(TestPersistentSettings)
#include "tst_persistentsettings.moc"
