#pragma once
// The walk both stock legs (products and raw materials) take over their lines:
// every record already carrying a line's key is moved; a key no record carries
// is created when asked, and a later line with the same key then moves the record
// just created instead of creating a second one.

#include <QString>
#include <cstddef>
#include <vector>

namespace postings {

// Result is an enum with a `posted` value. create(i, result) adds the record of
// line i and returns its number, setting result on a refused write; move(recordNo,
// i) moves one record by line i. Stops at the first result other than posted.
// matches[i] holds the numbers of the records with keys[i], found beforehand.
template <class Result, class Create, class Move>
Result postKeyedLines(const std::vector<QString>& keys, std::vector<std::vector<int>> matches,
                      bool createMissing, Create create, Move move) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (matches[i].empty()) {
            if (!createMissing) {
                continue;
            }
            Result result = Result::posted;
            const int created = create(i, result);
            if (result != Result::posted) {
                return result;
            }
            for (std::size_t later = i + 1; later < keys.size(); ++later) {
                if (keys[later] == keys[i]) {
                    matches[later] = {created};
                }
            }
            continue;
        }
        for (const int recordNo : matches[i]) {
            const Result result = move(recordNo, i);
            if (result != Result::posted) {
                return result;
            }
        }
    }
    return Result::posted;
}

} // namespace postings
