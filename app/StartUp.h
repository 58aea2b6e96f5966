#pragma once
// The program entry of edition 2.2.

class QWidget;

namespace app {

class LoginWindow;

// Empties the program-wide state (the 20 row cost prices included).
void initProgramVariables();
// Releases every program-wide value, after waiting for a running backup; the exit
// routine of every way out. Releases the installation lock last.
void freeProgramVariables();

// Installs Qt's own Chinese texts (standard buttons, context menus). False when
// the translation is not installed; the texts then stay English.
bool loadQtTranslation();
// Takes the installation lock for the rest of the run. When another program runs on
// this installation: says so ("本系统已在运行：同一安装目录只能运行一个程序") and
// returns false; nothing has been opened.
bool lockInstallation();
// True when the installation was made for this program's edition; otherwise says
// which edition it belongs to and returns false, before any table is opened.
bool checkInstallationEdition();
// Releases the lock taken by lockInstallation (the exit routine; tests).
void releaseInstallation();
// Everything the program makes from now on is the owner's only, and what an older
// start or another tool left readable for others in the installation is made the
// owner's: sover/, the backups, 打印/ and manager.ini.
void keepInstallationOwnerOnly();
// Shows the login window, not yet taking input, and returns once it is on screen.
void showLoginWindow(QWidget& loginWindow);
// Opens the tables the login needs (openLoginTables, with its messages) behind a
// busy cursor, then lets the login window take input, and opens the rest one per
// turn of the message loop, so the window keeps taking input (a login that comes
// first opens them before its main window). False when the settings could not be
// opened.
bool openTablesBehind(QWidget& loginWindow);

// With a QApplication in place: prepares the program state, makes the role rule
// the gate of every window opened by an action, registers the exit
// routine, installs Qt's Chinese texts, locks the installation, checks that it is
// of this edition, keeps it the
// owner's only, shows LoginWindow at once and opens the tables before it takes
// input, then runs the message loop. The exit code (0, also when the settings are
// missing or another program runs on the installation).
int startApplication();

} // namespace app
