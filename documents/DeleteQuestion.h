#pragma once
// The one question asked before a record is deleted for good (a stock record, a
// return), so every delete asks it alike.

namespace documents {

// Asks whether to delete for good; true only when the user answers OK.
bool confirmDeleteForGood();

} // namespace documents
