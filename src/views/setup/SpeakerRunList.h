#pragma once

#include "SpeakerRun.h"

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QScrollArea;

// The speakers set up in this run, on a confirmation screen: a heading, one line per speaker
// (name, serial number, network, address, software version, outcome) and a button that copies
// the list as plain text. Shown once a second speaker has been set up. Names and networks come
// from outside and are shown as plain text. A long list scrolls in its scroller.
class SpeakerRunList : public QObject
{
    Q_OBJECT

public:
    SpeakerRunList(QLabel* title, QLabel* list, QScrollArea* scroller, QAbstractButton* copy,
                   QObject* parent);

    void setSpeakerRun(SpeakerRun* run);
    void retranslate();
    // The list as copied: a heading line, then one tab-separated line per speaker.
    QString plainText() const;
    static QString outcomeText(SpeakerRun::Outcome outcome);

private:
    void show();

    QPointer<QLabel> mTitle;
    QPointer<QLabel> mList;
    QPointer<QScrollArea> mScroller;
    QPointer<QAbstractButton> mCopy;
    QPointer<SpeakerRun> mRun;
};
