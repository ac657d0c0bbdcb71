#pragma once

#include <QString>

struct QMetaObject;

// One transition of the screen graph, every part an object name: in `machine` ("screen" or
// "dialog") the state `from` goes to the state `to` when `sender` emits `signal` (a normalised
// signature such as "connectNetwork()"), starting the animation group `animation` (empty: none).
// `senderClass` is the class the sender is, or derives from: the signal is looked up in it, and
// only an object of that class sends the row's signal (null: a class the graph does not know).
struct ScreenGraphRow
{
    QString machine;
    QString from;
    QString sender;
    QString signal;
    QString to;
    QString animation;
    const QMetaObject* senderClass = nullptr;

    friend bool operator==(const ScreenGraphRow&, const ScreenGraphRow&) = default;
};
