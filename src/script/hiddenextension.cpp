#include "script/hiddenextension.h"

#include <QStringView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {

namespace {

constexpr QStringView ScriptExtensions[] = {u".cfg", u".cs", u".rc"};
constexpr QStringView HiddenExtensions[] = {u".txt"};

bool endsWithOneOf(QStringView name, const auto &extensions, qsizetype *length) {
    for (const QStringView extension : extensions) {
        if (name.endsWith(extension, Qt::CaseInsensitive)) {
            *length = extension.size();
            return true;
        }
    }
    return false;
}

} // namespace

QString scriptNameBehindHiddenExtension(const QString &fileName) {
    // Either separator: a Windows path may come with both.
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const QStringView name = QStringView(fileName).mid(slash + 1);
    qsizetype hidden = 0;
    qsizetype script = 0;
    if (!endsWithOneOf(name, HiddenExtensions, &hidden))
        return {};
    const QStringView meant = name.chopped(hidden);
    // A name before the script's extension: ".cfg.txt" alone is no script's name.
    if (!endsWithOneOf(meant, ScriptExtensions, &script) || meant.size() == script)
        return {};
    return meant.toString();
}

} // namespace quorbind
