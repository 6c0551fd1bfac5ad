#pragma once

#include <QObject>

// The translation context of every text of the updater's own ("UPDATE"). It has no members; its meta-object
// only gives tr() the context name. Box titles and button texts use the context "QObject" instead.
class UPDATE : public QObject
{
    Q_OBJECT
};
