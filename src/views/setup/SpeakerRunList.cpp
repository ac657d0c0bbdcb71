/*
 * Renders the entries of a SpeakerRun into labels that are handed in from outside. A new run, a
 * change within the run and a language change all end in show(), which rebuilds the text from
 * scratch and decides whether the list is visible. The copy button goes through plainText()
 * instead, so the clipboard gets the run's own plain format and not the string in the label.
 */
#include "SpeakerRunList.h"

#include "OutsideText.h"
#include "UiText.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>

namespace {
const char* const kSpeakerRunListContext = "SpeakerRunList";
const QLatin1String kRunTitleId("01301");
const QLatin1String kCopyRunId("01302");
const QLatin1String kRunJoinedId("01303");
const QLatin1String kRunUpdatedId("01304");
const QLatin1String kRunFailedId("01305");
// Shown from the second speaker on: one speaker alone needs no list.
constexpr qsizetype kRunListShownFrom = 2;
} // namespace

SpeakerRunList::SpeakerRunList(QLabel* title, QLabel* list, QScrollArea* scroller, QAbstractButton* copy,
                               QObject* parent)
    : QObject(parent)
    , mTitle(title)
    , mList(list)
    , mScroller(scroller)
    , mCopy(copy)
{
    // With Qt's automatic text format, a name that looks like markup would be rendered as rich
    // text.
    mTitle->setTextFormat(Qt::PlainText);
    mList->setTextFormat(Qt::PlainText);
    connect(mCopy, &QAbstractButton::clicked, this, [this] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(plainText());
    });
    retranslate();
}

void SpeakerRunList::setSpeakerRun(SpeakerRun* run)
{
    // The previous run is cut off first; otherwise its later changes would still trigger a redraw
    // here.
    if (mRun)
        disconnect(mRun, nullptr, this, nullptr);
    mRun = run;
    if (mRun)
        connect(mRun, &SpeakerRun::changed, this, &SpeakerRunList::show);
    show();
}

QString SpeakerRunList::outcomeText(SpeakerRun::Outcome outcome)
{
    switch (outcome) {
    case SpeakerRun::Outcome::Joined:
        return UiText::lookup(kSpeakerRunListContext, kRunJoinedId);
    case SpeakerRun::Outcome::Updated:
        return UiText::lookup(kSpeakerRunListContext, kRunUpdatedId);
    case SpeakerRun::Outcome::Failed:
        break;
    }
    // Failed shares this return, so a value outside the enum also reads as failed and a text
    // always comes back.
    return UiText::lookup(kSpeakerRunListContext, kRunFailedId);
}

void SpeakerRunList::retranslate()
{
    // The title is set before show() runs, because show() copies it into the accessible names.
    mTitle->setText(UiText::lookup(kSpeakerRunListContext, kRunTitleId));
    mCopy->setText(UiText::lookup(kSpeakerRunListContext, kCopyRunId));
    mCopy->setAccessibleName(mCopy->text());
    show();
}

QString SpeakerRunList::plainText() const
{
    if (!mRun)
        return {};
    return mTitle->text() + u'\n' + mRun->plainText(&SpeakerRunList::outcomeText) + u'\n';
}

void SpeakerRunList::show()
{
    // With one entry this is false: no lines are built, the label is emptied and the widgets are
    // hidden. The second entry brings up both lines at once.
    const bool shown = mRun && mRun->entries().size() >= kRunListShownFrom;
    QStringList lines;
    for (const SpeakerRun::Entry& entry : shown ? mRun->entries() : QList<SpeakerRun::Entry>()) {
        QStringList columns;
        // Empty fields are skipped, so no doubled separator appears: an entry with only a name and
        // an address reads as name, address and outcome.
        for (const QString& field :
             {entry.name, entry.serialNumber, entry.network, entry.address, entry.softwareVersion}) {
            if (!field.isEmpty())
                columns << OutsideText::label(OutsideText::controlsVisible(field));
        }
        columns << outcomeText(entry.outcome);
        lines << columns.join(QStringLiteral(" · "));
    }
    mList->setText(lines.join(u'\n'));
    for (QWidget* widget : std::initializer_list<QWidget*>{mList, mScroller}) {
        widget->setAccessibleName(mTitle->text());
        widget->setAccessibleDescription(lines.join(u'\n'));
    }
    mScroller->updateGeometry();
    for (QWidget* widget : std::initializer_list<QWidget*>{mTitle, mScroller, mCopy})
        widget->setVisible(shown);
}
