// The script tools fed arbitrary inputs: the buy alias, the cycle aliases and the chat bind.
// No crash; a refusal produces no lines; every generated line is one of the console line forms
// the tool writes, with the typed texts and the chosen keys the only free parts.
#include "fuzzinput.h"
#include "model/keynames.h"
#include "tools/buyalias.h"
#include "tools/chatbind.h"
#include "tools/cyclealiases.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Any broken expectation aborts, which libFuzzer reports as a crash and keeps the input that
// caused it.
void check(bool condition) {
    if (!condition)
        std::abort();
}

// A line edit's text: one line, whatever else was typed.
QString typed(FuzzInput &input, int maxLength) {
    // input.text gives at most maxLength code units, and dropping the line breaks can only shorten
    // that, so the length cap still holds.
    return input.text(maxLength).remove(u'\n').remove(u'\r');
}

// A key picker: a KeyNames entry or nothing.
QString key(FuzzInput &input) {
    // choice gives -1 when the byte is a multiple of size + 1, so an empty key reaches the refusal
    // paths; otherwise it is an index below KeyNames().size().
    const int chosen = input.choice(static_cast<int>(KeyNames().size()));
    return chosen < 0 ? QString() : KeyNames().at(chosen);
}

// An option picker's position, with a few that no window offers: -2 .. count.
int position(FuzzInput &input, int count) {
    // byte % (count + 3) - 2 spans -2 to count: with count 12, byte 0 gives -2, byte 1 gives -1
    // (nothing chosen) and byte 14 gives 12, so both just-out-of-range values occur.
    return input.byte() % (count + 3) - 2;
}

// The key as a bind line writes it unquoted: ";" alone stands in quotes.
QString plainKey(const QString &key) {
    // The cycle tool's bind lines are checked against this form.
    return key == u";"_s ? u"\";\""_s : key;
}

void fuzzBuyAlias(FuzzInput &input) {
    BuyAliasInputs in;
    in.name = typed(input, 24);
    in.primaryWeapon = position(input, 12);
    in.secondaryWeapon = position(input, 5);
    in.primaryClips = position(input, 7);
    in.secondaryClips = position(input, 7);
    in.armor = position(input, 2);
    in.flashbangs = position(input, 2);
    in.he = input.flag();
    in.smoke = input.flag();
    in.defusalKit = input.flag();
    in.nightVision = input.flag();
    in.key = key(input);

    // -1 counts as a valid "none"; only -2 and count itself are out of range.
    const auto inRange = [](int value, int count) { return value >= -1 && value < count; };
    // The expected verdict is worked out here on its own: an empty name, a space or slash in it,
    // no key, or any picker out of range must be refused.
    const bool refuse = in.name.isEmpty() || in.name.contains(u' ') || in.name.contains(u'/') ||
                        in.key.isEmpty() || !inRange(in.primaryWeapon, 12) ||
                        !inRange(in.secondaryWeapon, 5) || !inRange(in.primaryClips, 7) ||
                        !inRange(in.secondaryClips, 7) || !inRange(in.armor, 2) ||
                        !inRange(in.flashbangs, 2);
    const Result<QStringList, BuyAliasRefusal> lines = generateBuyAlias(in);
    // Checked both ways: no valid input may be refused and no invalid one may pass.
    check(lines.ok() == !refuse);
    if (!lines)
        return;

    // On success there are exactly two lines, the alias and then its bind.
    check(lines->size() == 2);
    // Group 1 is the alias name; group 2, which may be absent, is one or more buy commands joined
    // by semicolons, with an optional leading semicolon.
    static const QRegularExpression aliasForm(
        u"^alias \"(.*)\" \"(;?(?:buy|buyammo[12]|buyequip|m[1-8])"_s
        u"(?:;(?:buy|buyammo[12]|buyequip|m[1-8]))*)?\"$"_s);
    const QRegularExpressionMatch alias = aliasForm.match(lines->at(0));
    check(alias.hasMatch() && alias.captured(1) == in.name);
    // Anything bought is any picker at 0 or above or any set flag.
    const bool anything = in.primaryWeapon >= 0 || in.secondaryWeapon >= 0 ||
                          in.primaryClips >= 0 || in.secondaryClips >= 0 || in.armor >= 0 ||
                          in.flashbangs >= 0 || in.he || in.smoke || in.defusalKit ||
                          in.nightVision;
    // The command list is empty exactly when nothing was asked for.
    check(alias.captured(2).isEmpty() == !anything);
    check(lines->at(1) == u"bind \""_s + in.key + u"\" \""_s + in.name + u'"');
}

QString sensitivityText(FuzzInput &input) {
    static const QString alphabet = u"0123456789.,+- \te"_s;
    // Length 0 to 7 from an alphabet with a comma, space, tab, sign and "e", so both valid and
    // malformed numbers turn up.
    const int length = input.byte() % 8;
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(input.byte() % alphabet.size());
    return text;
}

void fuzzCycle(FuzzInput &input) {
    CycleInputs in;
    in.mode = static_cast<CycleMode>(input.byte() % 3);
    for (int i = 0; i < CycleFieldCount; ++i) {
        in.enabled[i] = input.flag();
        // Each field gets either number-like text or typed text that may hold Cyrillic letters.
        in.values[i] = input.flag() ? sensitivityText(input) : typed(input, 12);
    }
    in.fwdKey = key(input);
    in.bwdKey = key(input);

    const Result<QStringList, CycleRefusal> result = generateCycleAliases(in);
    // Only name and value refusals are checked further: their kind must follow the mode and their
    // field number must be 1-based and in range.
    if (!result.ok()) {
        const CycleRefusal &refusal = result.reason();
        if (refusal.kind == CycleRefusal::Kind::WrongName ||
            refusal.kind == CycleRefusal::Kind::WrongValue) {
            check(refusal.kind == (in.mode == CycleMode::Names ? CycleRefusal::Kind::WrongName
                                                               : CycleRefusal::Kind::WrongValue));
            check(refusal.field >= 1 && refusal.field <= CycleFieldCount);
        }
        return;
    }
    // Success requires a mode other than None and both keys.
    check(in.mode != CycleMode::None && !in.fwdKey.isEmpty() && !in.bwdKey.isEmpty());

    const QString word = cycleModeWord(in.mode);
    const int k = cycleFieldCount(in);
    // With 3 filled fields, below the full count, m is 2; with every field filled, m equals
    // CycleFieldCount.
    const int m = k < CycleFieldCount ? k - 1 : CycleFieldCount;
    QStringList lines = result.value();
    // Names output starts with a header line; it is taken off so both modes share the layout
    // below.
    if (in.mode == CycleMode::Names) {
        check(!lines.isEmpty() &&
              lines.takeFirst() == u"//---name-aliases-by-Dalvorenk's-Quorbind---\\\\"_s);
    }
    // m alias lines, then the line that starts the cycle, then the forward and backward binds.
    check(lines.size() == m + 3);
    // One pattern for either mode: the alias number, the value twice, the two neighbours.
    static const auto aliasForm = [](const QString &word, const QString &value) {
        return QRegularExpression(u"^alias T"_s + word + u"([0-9]+) \""_s + word + u' ' + value +
                                  u";echo My "_s + word + u" is "_s + value +
                                  u" now;alias Bwd T"_s + word + u"([0-9]+);alias Fwd T"_s + word +
                                  u"([0-9]+)\"$"_s);
    };
    // A name value is any text without a double quote; a sensitivity is an optional sign, digits
    // and at most one point, any part of which may be empty.
    static const QRegularExpression namesAlias = aliasForm(u"name"_s, u"([^\"]*)"_s);
    static const QRegularExpression sensitivityAlias =
        aliasForm(u"sensitivity"_s, u"([+-]?[0-9]*\\.?[0-9]*)"_s);
    const QRegularExpression &form = in.mode == CycleMode::Names ? namesAlias : sensitivityAlias;
    check(form.isValid());
    const QString aliasName = u"T"_s + word;
    for (int n = 1; n <= m; ++n) {
        const QRegularExpressionMatch alias = form.match(lines.at(n - 1));
        check(alias.hasMatch() && alias.captured(1).toInt() == n);
        // The value shown in the echo must be the one set, and it must never contain "//".
        check(alias.captured(2) == alias.captured(3) && !alias.captured(2).contains(u"//"_s));
        // The neighbours as the cycle steps: the first alias goes back to the last and on
        // to 2, the last on to 1.
        const int backward = n == 1 ? m : n - 1;
        const int forward = n == 1 ? 2 : (n == m ? 1 : n + 1);
        // With m = 3: alias 1 goes back to 3 and on to 2, alias 2 back to 1 and on to 3, alias 3
        // back to 2 and on to 1.
        check(alias.captured(4).toInt() == backward && alias.captured(5).toInt() == forward);
    }
    // After the aliases comes a line that runs T<word>1.
    check(lines.at(m) == aliasName + u'1');
    check(lines.at(m + 1) == u"bind "_s + plainKey(in.fwdKey) + u" Fwd"_s);
    check(lines.at(m + 2) == u"bind "_s + plainKey(in.bwdKey) + u" Bwd"_s);
}

void fuzzChat(FuzzInput &input) {
    const bool team = input.flag();
    const QString chosenKey = key(input);
    const QString message = typed(input, 40);
    const Result<QString, ChatRefusal> line = chatBind(message, chosenKey, team);
    // The game drops the words before the first one that starts with an ASCII character.
    const bool dropped =
        std::any_of(message.begin(), message.end(), [](QChar c) { return c.unicode() > u' '; }) &&
        std::find_if(message.begin(), message.end(), [](QChar c) {
            return c.unicode() > u' ';
        })->unicode() >= 0x80;
    // Refused when empty, when holding ";" or "//", with no key, or when the first character above
    // a space is 0x80 or more. The any_of guard keeps find_if from dereferencing end on an
    // all-space message. For example, " привет" is refused because 'п' is U+043F.
    const bool refuse = message.isEmpty() || message.contains(u';') || message.contains(u"//"_s) ||
                        chosenKey.isEmpty() || dropped;
    check(line.ok() == !refuse);
    if (!line)
        return;
    static const QRegularExpression bindForm(u"^bind \"([^\"]+)\" \"(say|say_team) (.*)\"$"_s);
    const QRegularExpressionMatch bind = bindForm.match(*line);
    check(bind.hasMatch() && bind.captured(1) == chosenKey);
    check(bind.captured(2) == (team ? u"say_team"_s : u"say"_s));
    // The message must come back verbatim, with no escaping or trimming.
    check(bind.captured(3) == message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    // The first byte picks one of the three tools, and the remaining bytes feed only that tool.
    switch (input.byte() % 3) {
    case 0:
        fuzzBuyAlias(input);
        break;
    case 1:
        fuzzCycle(input);
        break;
    default:
        fuzzChat(input);
        break;
    }
    return 0;
}
