#pragma once
// Opening every table at start-up.

namespace app {

// Sets runDirectory, opens 设置 (on failure: its box, endProgram(0), returns false),
// loads the settings (an edition without 设置: its fixed settings), then opens the
// other tables in order, showing each failed table's own box and going on. Only
// 账号 is opened with the user-table password.
// Then removes the journals and super-journals that interrupted commits left in
// sover/ and SQLite will never roll back.
// True when the settings were loaded.
bool openTablesAtLogin();

} // namespace app
