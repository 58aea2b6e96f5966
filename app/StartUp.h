#pragma once
// The program entry of edition 2.2.

namespace app {

// Empties the program-wide state (the 20 row cost prices included).
void initProgramVariables();
// Releases every program-wide value; the exit routine of every way out.
void freeProgramVariables();
// With a QApplication in place: prepares the program state, registers the exit
// routine, creates LoginWindow, opens the tables before it takes input, shows it
// and runs the message loop. The exit code (0, also when the settings are missing).
int startApplication();

} // namespace app
