/*
 * Checks Result, which holds either a value or the reason there is none, through two small
 * functions shaped as the core's own. shortWord yields a value or a Why, and checkWord passes its
 * reason on through the void form. The slots cover reading each side, telling a value from a
 * reason of the same type, the exceptions thrown when the absent side is asked for, and equality.
 */
#include "model/result.h"

#include <QString>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Reasons for the test functions; the data rows compare their int values.
enum class Why { Empty, TooLong };

// A function of the shape the core's functions have: a value, or why there is none.
Result<QString, Why> shortWord(const QString &text) {
    // An empty text fails with Empty and more than three characters fails with TooLong. Otherwise
    // the text, such as "abc", is returned as the value by implicit conversion.
    if (text.isEmpty())
        return Failure(Why::Empty);
    if (text.size() > 3)
        return Failure(Why::TooLong);
    return text;
}

Result<void, Why> checkWord(const QString &text) {
    // Passes a failure on with the same reason; success in the void form is the default-built
    // value.
    if (const Result<QString, Why> word = shortWord(text); !word.ok())
        return Failure(word.reason());
    return {};
}

} // namespace

class ResultTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void valueOrReason_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("why");
        // The why column is read only on failing rows, so the -1 on the value row is never
        // compared.
        QTest::newRow("value") << u"abc"_s << true << -1;
        QTest::newRow("first reason") << QString() << false << int(Why::Empty);
        QTest::newRow("second reason") << u"abcd"_s << false << int(Why::TooLong);
    }
    void valueOrReason() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, why);
        const Result<QString, Why> word = shortWord(text);
        QCOMPARE(word.ok(), ok);
        QCOMPARE(bool(word), ok);
        // valueOr gives the held value on success and the given fallback on failure.
        QCOMPARE(word.valueOr(u"-"_s), ok ? text : u"-"_s);
        const Result<void, Why> checked = checkWord(text);
        QCOMPARE(checked.ok(), ok);
        if (ok) {
            QCOMPARE(word.value(), text);
            // operator-> reaches the members of the held QString.
            QCOMPARE(word->size(), text.size());
        } else {
            QCOMPARE(int(word.reason()), why);
            QCOMPARE(int(checked.reason()), why);
        }
    }

    // Where the value and the reason are of one type, the Failure wrapper alone tells them
    // apart.
    void sameTypeForValueAndReason() {
        // Plain assignment makes a value and Failure(...) a reason, even with one type on both
        // sides.
        const Result<QString, QString> value = u"text"_s;
        const Result<QString, QString> reason = Failure(u"text"_s);
        QVERIFY(value.ok());
        QVERIFY(!reason.ok());
        QCOMPARE(reason.reason(), u"text"_s);
        QVERIFY(value != reason);
    }

    void asksForWhatItDoesNotHold() {
        // value() on a failure and reason() on a success throw std::bad_variant_access; reason()
        // on a successful void result throws std::bad_optional_access.
        const Result<QStringList, Why> refused = Failure(Why::Empty);
        QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, (void)refused.value());
        const Result<QStringList, Why> lines = QStringList{u"a"_s};
        QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, (void)lines.reason());
        const Result<void, Why> done;
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, (void)done.reason());
    }

    void equalWhenBothHoldTheSame() {
        // Results are equal only when both succeed with equal values or both fail with equal
        // reasons; a default-built void result equals a successful check.
        QCOMPARE(shortWord(u"ab"_s), shortWord(u"ab"_s));
        QCOMPARE(shortWord(QString()), shortWord(QString()));
        QVERIFY(shortWord(u"ab"_s) != shortWord(u"ba"_s));
        QVERIFY(shortWord(QString()) != shortWord(u"abcd"_s));
        const Result<void, Why> done;
        QVERIFY(checkWord(u"a"_s) == done);
        QVERIFY(checkWord(u"abcd"_s) != checkWord(QString()));
    }
};

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(ResultTest)
#include "tst_result.moc"
