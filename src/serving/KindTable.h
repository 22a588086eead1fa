// A check for tables that are looked up by an enumerator.
#pragma once

#include <iterator>

namespace saltmarrow {

/// Whether the table has `count` rows, and each row's `kind` is its index.
constexpr bool isIndexedByKind(const auto& rows, int count) {
    for (int index = 0; const auto& row : rows)
        if (static_cast<int>(row.kind) != index++) return false;
    return std::ssize(rows) == count;
}

} // namespace saltmarrow
