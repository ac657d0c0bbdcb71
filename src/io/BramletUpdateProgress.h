#pragma once

#include <QMetaType>
#include <QString>

// The answer to "GetUpSts": the update state word and the percentage done.
struct BramletUpdateProgress
{
    QString state;
    int percent = 0;

    bool operator==(const BramletUpdateProgress&) const = default;
};

Q_DECLARE_METATYPE(BramletUpdateProgress)
