#include "console/reading/keytable.h"

#include "console/reading/namehash.h"

#include <algorithm>
#include <array>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

struct NamedKey {
    QStringView name;
    int number;
};

// The numbers of the Half-Life SDK's key definitions, which the engine's client library and
// input code share; the names are the ones the console reads and writes.
constexpr NamedKey NamedKeys[] = {
    {u"TAB", 9},          {u"ENTER", 13},         {u"ESCAPE", 27},      {u"SPACE", 32},
    {u"BACKSPACE", 127},  {u"UPARROW", 128},      {u"DOWNARROW", 129},  {u"LEFTARROW", 130},
    {u"RIGHTARROW", 131}, {u"ALT", 132},          {u"CTRL", 133},       {u"SHIFT", 134},
    {u"F1", 135},         {u"F2", 136},           {u"F3", 137},         {u"F4", 138},
    {u"F5", 139},         {u"F6", 140},           {u"F7", 141},         {u"F8", 142},
    {u"F9", 143},         {u"F10", 144},          {u"F11", 145},        {u"F12", 146},
    {u"INS", 147},        {u"DEL", 148},          {u"PGDN", 149},       {u"PGUP", 150},
    {u"HOME", 151},       {u"END", 152},          {u"KP_HOME", 160},    {u"KP_UPARROW", 161},
    {u"KP_PGUP", 162},    {u"KP_LEFTARROW", 163}, {u"KP_5", 164},       {u"KP_RIGHTARROW", 165},
    {u"KP_END", 166},     {u"KP_DOWNARROW", 167}, {u"KP_PGDN", 168},    {u"KP_ENTER", 169},
    {u"KP_INS", 170},     {u"KP_DEL", 171},       {u"KP_SLASH", 172},   {u"KP_MINUS", 173},
    {u"KP_PLUS", 174},    {u"CAPSLOCK", 175},     {u"JOY1", 203},       {u"JOY2", 204},
    {u"JOY3", 205},       {u"JOY4", 206},         {u"MWHEELDOWN", 239}, {u"MWHEELUP", 240},
    {u"MOUSE1", 241},     {u"MOUSE2", 242},       {u"MOUSE3", 243},     {u"MOUSE4", 244},
    {u"MOUSE5", 245},     {u"PAUSE", 255},        {u"SEMICOLON", ';'},
};

// The joystick's extra buttons, AUX1 to AUX32.
constexpr int FirstAuxKey = 207;
constexpr int AuxKeyCount = 32;

int auxKeyNumber(QStringView name) {
    if (name.size() < 4 || name.size() > 5 || name.first(3).compare(u"AUX", Qt::CaseInsensitive))
        return -1;
    bool ok = false;
    const int n = name.sliced(3).toInt(&ok);
    if (!ok || n < 1 || n > AuxKeyCount || name[3] == u'0' || name[3] == u'+')
        return -1;
    return FirstAuxKey + n - 1;
}

} // namespace

int engineKeyNumber(QStringView name) {
    if (name.isEmpty())
        return -1;
    if (name.size() == 1) {
        // The engine takes the name's first byte; a byte of 0x80 or more is a negative char
        // there and names no key.
        const char16_t c = name[0].unicode();
        return c < 128 ? int(c) : -1;
    }
    // The names are ASCII and short: in upper case they are found in a table; anything else
    // is compared as Qt compares without regard to case.
    static const std::unordered_map<std::u16string_view, int, NameHash> numbers = [] {
        std::unordered_map<std::u16string_view, int, NameHash> made;
        for (const NamedKey &key : NamedKeys)
            made.emplace(nameKey(key.name), key.number);
        return made;
    }();
    std::array<char16_t, 16> upper;
    bool ascii = name.size() <= qsizetype(upper.size());
    for (qsizetype at = 0; ascii && at < name.size(); ++at) {
        const char16_t c = name[at].unicode();
        ascii = c < 128;
        upper[size_t(at)] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    }
    if (ascii) {
        const auto found = numbers.find(std::u16string_view(upper.data(), size_t(name.size())));
        if (found != numbers.end())
            return found->second;
    } else {
        for (const NamedKey &key : NamedKeys) {
            if (name.compare(key.name, Qt::CaseInsensitive) == 0)
                return key.number;
        }
    }
    return auxKeyNumber(name);
}

QString engineKeyName(int number) {
    // Key numbers are below 256; the names are made once, as the simulator asks for them
    // over and over.
    static const std::array<QString, 256> names = [] {
        std::array<QString, 256> made;
        for (int n = 0; n < int(made.size()); ++n) {
            if (n >= FirstAuxKey && n < FirstAuxKey + AuxKeyCount)
                made[size_t(n)] = u"AUX"_s + QString::number(n - FirstAuxKey + 1);
            else if (n < 128)
                made[size_t(n)] = QString(QChar(char16_t(n)));
            else
                made[size_t(n)] = u"#"_s + QString::number(n);
        }
        for (const NamedKey &key : NamedKeys)
            made[size_t(key.number)] = key.name.toString();
        return made;
    }();
    if (number >= 0 && number < int(names.size()))
        return names[size_t(number)];
    return u"#"_s + QString::number(number);
}

} // namespace quorbind
