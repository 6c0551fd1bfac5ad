#pragma once

#include <QString>

// Which sibling family a connected tool belongs to, for the boot-image check made when it connects.

// Local sources ("mode=1"): the model number of the first of Quandel, Ravenor and Sorvik whose name occurs in
// the tool's model text, ignoring case; 0 when none does.
int localBootCheckModel(const QString& modelText);

// The tool-software service: only a Ravenor tool is checked, and a text that also names Quandel is not.
// The Ravenor model number, or 0.
int serverBootCheckModel(const QString& modelText);

// After a boot update started in this run the tool comes back with its new version; once that version has
// risen past the one recorded at the start, its main application is removed instead of another check.
bool mainAppDueForRemoval(bool bootUpdated, int versionAtBootUpdate, int version);
