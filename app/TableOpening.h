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

// The same in steps, so that the login takes input sooner. openLoginTables sets
// runDirectory, opens 设置 (on failure as above), loads the settings and opens the
// tables up to 账号, which the login checks against; openNextTable then opens the
// next of the rest, in order and with the same boxes, one per call, and returns
// false once none is left; openRemainingTables opens all that are left.
bool openLoginTables();
bool openNextTable();
void openRemainingTables();

} // namespace app
