#pragma once

#include <QString>

// One transition of the screen graph, every part an object name: in `machine` ("screen" or
// "dialog") the state `from` goes to the state `to` when `sender` emits `signal` (a normalised
// signature such as "connectNetwork()"), starting the animation group `animation` (empty: none).
struct ScreenGraphRow
{
    QString machine;
    QString from;
    QString sender;
    QString signal;
    QString to;
    QString animation;

    friend bool operator==(const ScreenGraphRow&, const ScreenGraphRow&) = default;
};
