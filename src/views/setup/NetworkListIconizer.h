#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

// The signal-strength-and-lock icon of a network in the list, made once from the two pictures.
class NetworkListIconizer
{
public:
    ~NetworkListIconizer();
    QIcon getCombinedIcon(int signalLevel, bool locked);
    static QSize iconSize() { return {75, 26}; }
    void clearIcons();
    static int maxSignalLevel() { return 3; }
    // The level (0..maxSignalLevel) for a strength in percent.
    static int levelForStrength(int percent);

private:
    void createIcons();

    QList<QList<QIcon>> mIcons;
};
