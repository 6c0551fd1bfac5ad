#pragma once

#include <QString>

// One application that the update page offers: what its row shows and what installing it needs.
struct AppOffer
{
    QString fileName; // the tool's file name of the application ("manager.bin", "main.app")
    uint flashAddress = 0;
    QString version; // version text shown in the row
    QString appName; // application-name part of the offered file's name
    int size = 0;    // bytes
    QString region;  // region part of the file's name, "-" for a file without one
    QString path;    // where the image is fetched or read from
    QString notes;   // update notes
};
