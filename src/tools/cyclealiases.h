#pragma once

#include "model/result.h"

#include <QString>
#include <QStringList>

#include <array>

namespace quorbind {

// The "Cycle aliases" tab: a cycle of up to twelve names or sensitivities, stepped
// forward and back by two keys.

constexpr int CycleFieldCount = 12;

// What the cycle steps through: player names, mouse sensitivities, or nothing chosen.
enum class CycleMode { None, Names, Sensitivity };

// "name", "sensitivity", or empty for CycleMode::None. It is both the console command that sets
// the value and the middle of every alias name ("T" + word + n).
QString cycleModeWord(CycleMode mode);

// What a cycle is made of. Index 0 is the first field.
struct CycleInputs {
    CycleMode mode = CycleMode::Names;
    std::array<QString, CycleFieldCount> values;        // the fields' texts, as typed
    std::array<bool, CycleFieldCount> enabled = {true}; // which fields are enabled
    QString fwdKey; // the KeyNames entry that steps forward, empty when none
    QString bwdKey; // the one that steps back
};

// Why a cycle was refused: no mode chosen, fewer than two values, a step key missing, a name
// that would break the script, or a value that is no plain decimal number.
struct CycleRefusal {
    enum class Kind { NoMode, TooFewValues, NoForwardKey, NoBackKey, WrongName, WrongValue };
    Kind kind = Kind::NoMode;
    int field = 0; // WrongName, WrongValue: the refused field's number, 1..12
    QString value; // ...: the refused value as rewritten or trimmed

    friend bool operator==(const CycleRefusal &, const CycleRefusal &) = default;
};

// The field count k: the number of the highest enabled field among fields 3..12; if none
// of them is enabled, 2 when field 2 is enabled and non-empty, else 1.
int cycleFieldCount(const CycleInputs &inputs);

// The whole cycle script, or the reason it is refused.
//
// Refused for what is missing, in this order, before any value is looked at: no mode, k = 1,
// no forward key, no back key.
// Names mode: each of the k values is transliterated (Translit) and its blanks become "%";
// a value then containing "//" or "\"" is refused as a wrong name, with the field and the
// rewritten value.
// Sensitivity mode: each value is trimmed of blanks and control characters (codes up to 32)
// around it; empty passes; otherwise it must be a decimal number: an optional "+" or "-",
// ASCII digits, at most one decimal separator, which may be "." or "," (at least one digit in
// all: "2", "2,5", "2.5", ",5", "5." pass). Anything else is refused as a wrong value, with
// the field and the trimmed value: letters, blanks inside, two
// separators, and exponents ("1e1": the script writes the value as typed, so only plain
// decimals are accepted). The value is written as typed and trimmed, its "," replaced by ".".
// The locale plays no part.
//
// Every value is checked before any line is produced, so a refusal yields no lines at all:
// no names banner is left dangling in the script. The first failing field is the one
// reported.
//
// The script: in names mode the banner "//---name-aliases-by-Dalvorenk's-Quorbind---\\\\", then
// m alias lines (m = k - 1 when k < 12, else 12), the line "T" + word + "1" and the two bind
// lines "bind " + forward key + " Fwd" and "bind " + back key + " Bwd".
Result<QStringList, CycleRefusal> generateCycleAliases(const CycleInputs &inputs);

// The field-enabling rule: after field n's text changes (n = 1..11), field n + 1 is
// enabled exactly when field n's text is non-empty. Nothing else changes.
inline bool nextCycleFieldEnabled(const QString &changedFieldText) {
    return !changedFieldText.isEmpty();
}

// Applies that rule to an enabled-state array for a change of field `field` (1..11) to `text`;
// other fields, the last field's own state when field is 12, and out-of-range fields leave it
// unchanged.
void applyCycleFieldChange(std::array<bool, CycleFieldCount> &enabled, int field,
                           const QString &text);

} // namespace quorbind
