/*
 * Runs a Node.js script in the library's folder, running npm ci only when package-lock.json
 * differs from the copy kept from the last install.
 */
#include "leyning_run.h"

#include <stdlib.h>

std::string RunLeyningScript(const std::string& script, const std::string& output, int firstYear, int lastYear)
{
    const std::string dir = QM_LEYNING_DIR;
    // The lock file is copied only after npm ci succeeds, so a failed install is tried again on
    // the next run.
    const std::string command = "cd '" + dir + "' && (cmp -s package-lock.json node_modules/.installed-lock"
                                " || (npm ci --no-audit --no-fund --loglevel=error"
                                " && cp package-lock.json node_modules/.installed-lock))"
                                " && node " + script + " " + output + " " + std::to_string(firstYear) + " "
                                + std::to_string(lastYear);
    return system(command.c_str()) == 0 ? dir + "/" + output : "";
}
