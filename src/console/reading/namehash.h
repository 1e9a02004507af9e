#pragma once

#include <QStringView>

#include <cstddef>
#include <string_view>

namespace quorbind {

// Hashes the short names the checker looks up for every command (FNV-1a over the UTF-16
// units). The tables on those paths use it in place of qHash, whose AES rounds cost more than
// the rest of a lookup on some machines.
struct NameHash {
    size_t operator()(std::u16string_view name) const noexcept {
        size_t hash = 14695981039346656037ULL;
        for (const char16_t unit : name) {
            hash ^= unit;
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

inline std::u16string_view nameKey(QStringView name) {
    return {name.utf16(), size_t(name.size())};
}

} // namespace quorbind
