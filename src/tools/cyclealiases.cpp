/*
 * Builds the lines that step a player name or mouse sensitivity through a list of values with a
 * forward and a back key. cycleFieldCount decides how many input fields count, and
 * generateCycleAliases checks and rewrites every value before it writes any line. It then writes
 * numbered aliases that each set a value, echo it and repoint Fwd and Bwd at their neighbours,
 * then a call of the first alias and the two binds.
 */
#include "tools/cyclealiases.h"

#include "builder/lineforms.h"
#include "tools/translit.h"

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

bool isBlankOrControl(QChar ch) {
    return ch.unicode() <= 32;
}

// Removes characters with codes up to 32 from both ends.
QString trimmedLowCodes(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// [+-]? digits with at most one "." or ",", at least one digit.
bool isPlainDecimal(const QString &text) {
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    bool digitSeen = false;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (isAsciiDigit(ch)) {
            digitSeen = true;
        } else if ((ch == u'.' || ch == u',') && !separatorSeen) {
            separatorSeen = true;
        } else {
            return false;
        }
    }
    return digitSeen;
}

} // namespace

QString cycleModeWord(CycleMode mode) {
    switch (mode) {
    case CycleMode::Names:
        return u"name"_s;
    case CycleMode::Sensitivity:
        return u"sensitivity"_s;
    case CycleMode::None:
        break;
    }
    return {};
}

int cycleFieldCount(const CycleInputs &in) {
    // The highest enabled field from 3 up decides, even when fields below it are off or empty;
    // field 2 counts only when it is enabled and filled, and field 1 always counts, so 1 means
    // nothing to cycle through.
    for (int field = CycleFieldCount; field >= 3; --field)
        if (in.enabled[field - 1])
            return field;
    return in.enabled[1] && !in.values[1].isEmpty() ? 2 : 1;
}

Result<QStringList, CycleRefusal> generateCycleAliases(const CycleInputs &in) {
    using Kind = CycleRefusal::Kind;
    const auto missing = [](Kind why) { return Failure(CycleRefusal{why, 0, {}}); };
    const QString word = cycleModeWord(in.mode);
    if (word.isEmpty())
        return missing(Kind::NoMode);
    const int k = cycleFieldCount(in);
    if (k == 1)
        return missing(Kind::TooFewValues);
    if (in.fwdKey.isEmpty())
        return missing(Kind::NoForwardKey);
    if (in.bwdKey.isEmpty())
        return missing(Kind::NoBackKey);

    // Check (and rewrite) every value before producing any line.
    QStringList values;
    for (int i = 0; i < k; ++i) {
        QString value = in.values[i];
        if (in.mode == CycleMode::Names) {
            // Names are transliterated and blanks become "%"; a name that still holds "//" or a
            // quote is refused with its 1-based field number and the rewritten text.
            Translit(value);
            value.replace(u' ', u'%');
            if (value.contains(u"//"_s) || value.contains(u'"'))
                return Failure(CycleRefusal{Kind::WrongName, i + 1, value});
        } else {
            value = trimmedLowCodes(value);
            // An empty value passes; otherwise " 1,5" trims to "1,5", passes the check and is
            // written as "1.5".
            if (!value.isEmpty() && !isPlainDecimal(value))
                return Failure(CycleRefusal{Kind::WrongValue, i + 1, value});
            value.replace(u',', u'.'); // at most one, by the check above
        }
        values << value;
    }

    QStringList out;
    if (in.mode == CycleMode::Names)
        out << lines::banner(word + u"-aliases-by-Dalvorenk's-Quorbind"_s);

    const int m = k < CycleFieldCount ? k - 1 : CycleFieldCount;
    const QString aliasPrefix = u'T' + word;
    for (int n = 1; n <= m; ++n) {
        // p and q are the previous and next alias numbers, wrapping around: with m = 4, alias 1
        // points Bwd at 4 and Fwd at 2, and alias 4 points Bwd at 3 and Fwd at 1.
        const int p = n == 1 ? m : n - 1;
        const int q = n == 1 ? 2 : (n == m ? 1 : n + 1);
        const QString &value = values.at(n - 1);
        out << lines::alias(aliasPrefix + QString::number(n),
                            word + u' ' + value + u";echo My "_s + word + u" is "_s + value +
                                u" now;alias Bwd "_s + aliasPrefix + QString::number(p) +
                                u";alias Fwd "_s + aliasPrefix + QString::number(q));
    }
    // Running the first alias once sets the first value and gives Fwd and Bwd their first targets,
    // so both binds work from the start.
    out << aliasPrefix + u'1';
    out << lines::plainBind(in.fwdKey, u" Fwd"_s);
    out << lines::plainBind(in.bwdKey, u" Bwd"_s);
    return out;
}

void applyCycleFieldChange(std::array<bool, CycleFieldCount> &enabled, int field,
                           const QString &text) {
    // Field 0 and numbers outside the array are left alone; any other field is switched on or off
    // from its typed text.
    if (field < 1 || field >= CycleFieldCount)
        return;
    enabled[field] = nextCycleFieldEnabled(text);
}

} // namespace quorbind
