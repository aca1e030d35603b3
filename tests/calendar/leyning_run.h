// Runs one of the scripts over the reading library (Node.js and the npm
// package pinned in leyning/package-lock.json, installed into the build
// tree on first use and again only when the lock file changes).
#pragma once

#include <string>

// Runs `node SCRIPT OUTPUT FIRST LAST` in the library's folder and returns
// the output's path; "" when npm or node fail.
std::string RunLeyningScript(const std::string& script, const std::string& output, int firstYear, int lastYear);
