/*
 * A function-local static makes Q_INIT_RESOURCE run only on the first call.
 */
#include "SelfUpdateArt.h"

#include <QtGlobal>

void registerSelfUpdateArt()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(selfupdate_art);
        return true;
    }();
    Q_UNUSED(registered)
}
