#pragma once
// Reading and writing the per-row program texts of an item grid (data::RowSlots):
// rows count from 1, as the slots do; a row outside the slots reads empty and
// writes nothing.

#include "data/Program.h"

#include <cstddef>

namespace documents {

inline QString rowSlot(const data::RowSlots& rowSlots, int row) {
    return row >= 0 && row < static_cast<int>(rowSlots.size())
               ? rowSlots[static_cast<std::size_t>(row)]
               : QString();
}

inline void setRowSlot(data::RowSlots& rowSlots, int row, const QString& value) {
    if (row >= 0 && row < static_cast<int>(rowSlots.size())) {
        rowSlots[static_cast<std::size_t>(row)] = value;
    }
}

inline void clearSlots(data::RowSlots& rowSlots) {
    rowSlots.fill(QString());
}

} // namespace documents
