#pragma once
// The floors of the list windows: plain SQLite selecting exactly the fields the
// window shows, for exactly the rows it lists, with the values copied into
// memory (texts as stored, numbers as numbers). Dates are compared as stored
// where every row passes and parsed only where the selection needs it; the item
// reports read the 12 item fields in one pass and split them in C++.

#include <memory>
#include <string>

namespace bench {

class ListFloor {
public:
    virtual ~ListFloor() = default;
    // One run over the shop's table file: the rows listed.
    virtual int run() = 0;
};

// The floor of the list window of that benchmark name (see listWindowKinds).
std::unique_ptr<ListFloor> listFloor(const std::string& name);

} // namespace bench
