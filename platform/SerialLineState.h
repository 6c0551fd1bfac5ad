#pragma once

#include <QtGlobal>

// Whether the serial line behind the open port handle has hung up (the device went away). A POSIX terminal that
// hangs up reads as end of file, which the serial-port layer reports as a plain read error; this tells the two
// apart. Always false where the system reports a vanished device by itself.
bool serialLineHungUp(qintptr handle);

// Whether bytes wait on the serial line behind the open port handle that the serial-port layer has not read yet.
// Always false where that cannot be asked.
bool serialLineHasInput(qintptr handle);
