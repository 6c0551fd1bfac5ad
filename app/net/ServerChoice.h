#pragma once

#include <QString>
#include <QStringList>

// The server candidates of this build, in probing order; the first is also the fallback.
QStringList serverCandidates();

// Shows the splash, probes the candidates and returns the host that answered first, or an empty text when none
// answered in time (or the splash was closed).
QString ChooseServer();

// The host start-up uses: ChooseServer()'s, or the first candidate when none answered.
QString startupServerHost();
