// A check for tables that are looked up by an enumerator.
#pragma once

#include <iterator>

namespace saltmarrow {

/// Whether each row's `kind` is its index, and the table ends with the `last` of the kinds.
constexpr bool isIndexedByKind(const auto& rows, auto last) {
    for (int index = 0; const auto& row : rows)
        if (static_cast<int>(row.kind) != index++) return false;
    return std::ssize(rows) == static_cast<int>(last) + 1;
}

} // namespace saltmarrow
