#pragma once

#include <cstddef>
#include <iterator>

namespace quorbind {

// True when a table keyed by an enumeration has one row for each of its `count` values, in
// the enumeration's order, so that a value's row is found at the value's own index.
template <class Rows, class Key>
constexpr bool rowsFollowEnumeration(const Rows &rows, Key key, std::size_t count) {
    if (std::size(rows) != count)
        return false;
    std::size_t index = 0;
    for (const auto &row : rows) {
        if (static_cast<std::size_t>(row.*key) != index++)
            return false;
    }
    return true;
}

} // namespace quorbind
