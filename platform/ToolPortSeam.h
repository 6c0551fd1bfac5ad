#pragma once

#include <QString>

// The tool is found among the serial ports by its USB vendor and product ids. A pseudo-terminal (the simulated
// tool) has no such ids and Qt never lists it, so during development an environment variable names the port to
// use in place of that search.

// Name of the environment variable that names the tool's port.
const char* toolPortVariable();

// The port named by toolPortVariable(), or an empty text when it is unset or empty.
QString toolPortOverride();
