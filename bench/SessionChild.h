#pragma once
// A fresh program session in a child process of speed_bench, for what only a new
// process shows: the first price recall of a session and the memory the program
// holds. The child starts as the program does on the shop's installation (tables
// opened at the login, the price index built behind it), logs in as the
// administrator, does its part and writes its figures to standard output, one
// "name value" per line.

#include <QString>
#include <map>
#include <string>

namespace bench {

// The argument that makes speed_bench a session child: speed_bench --bench-child
// <part> <installation folder>.
inline constexpr char sessionArgument[] = "--bench-child";

// Runs the part ("first-recall", "memory-at-login", "memory") in this process and returns the exit
// code.
int runSessionChild(const QString& part, const QString& installation);

// Runs a session child for the part on the shop's installation and returns its
// figures; ends the benchmark when it fails.
std::map<std::string, double> sessionFigures(const QString& part);

} // namespace bench
