#pragma once

#include <QFrame>

// The empty first page of the swoosh frame's body; the entry state routes on at once.
class SwooshEntryWidget : public QFrame
{
    Q_OBJECT

public:
    explicit SwooshEntryWidget(QWidget* parent = nullptr);
};
