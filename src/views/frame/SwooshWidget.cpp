#include "SwooshWidget.h"

#include "BuildConfig.h"
#include "HiDpiPixmap.h"
#include "IPlatformSupport.h"
#include "IWebLanguageSource.h"
#include "ScreenBackground.h"
#include "StyleSheets.h"
#include "TitleText.h"
#include "UiText.h"
#include "ViewResources.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
Q_LOGGING_CATEGORY(lcSwoosh, "tavrin.views.swoosh", QtWarningMsg)

bool gFirstFocus = true;

QFrame* makeFrame(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

QPushButton* makeLink(const char* name, QFrame* frame)
{
    auto* button = new QPushButton(frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    return button;
}

QFrame* makeDivider(const char* name, QWidget* parent)
{
    auto* line = makeFrame(name, parent);
    line->setFrameShape(QFrame::VLine);
    line->setFixedSize(1, 15);
    return line;
}
} // namespace

SwooshWidget::SwooshWidget(HalvexCommon::IPlatformSupport* platformSupport,
                           IWebLanguageSource* languageSource, QWidget* parent)
    : QFrame(parent)
    , mPlatformSupport(platformSupport)
    , mLanguageSource(languageSource)
{
    ViewResources::ensureLoaded();
    setObjectName(QStringLiteral("SwooshWidget"));
    resize(800, 600);
    ScreenBackground::paintUnder(this);

    auto* header = makeFrame("SW_Frame_Header", this);
    header->setFixedHeight(35);
    auto* logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("SW_Label_Logo"));
    logo->setFixedSize(162, 35);
    HiDpiPixmap::showHeaderLogo(logo);
    mAppTitle = new QLabel(header);
    mAppTitle->setObjectName(QStringLiteral("SW_Label_AppTitle"));
    mAppTitle->setTextFormat(Qt::RichText);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 16, 0);
    headerLayout->setSpacing(12);
    headerLayout->addWidget(logo);
    headerLayout->addWidget(mAppTitle, 1);

    auto* titleFrame = makeFrame("SW_Frame_ScreenTitle", this);
    titleFrame->setFixedHeight(50);
    mScreenTitle = new QLabel(titleFrame);
    mScreenTitle->setObjectName(QStringLiteral("SW_Label_ScreenTitle"));
    auto* titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setContentsMargins(30, 0, 30, 0);
    titleLayout->addWidget(mScreenTitle);

    mBody = makeFrame("SW_Frame_Body", this);
    mBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* footer = makeFrame("SW_Frame_Footer", this);
    footer->setFixedHeight(27);
    auto* websiteFrame = makeFrame("SW_Frame_Halvex", footer);
    auto* troubleshootFrame = makeFrame("SW_Frame_Troubleshoot", footer);
    auto* supportFrame = makeFrame("SW_Frame_Support", footer);
    mWebsiteButton = makeLink("SW_PushButton_1", websiteFrame);
    mTroubleshootButton = makeLink("SW_PushButton_2", troubleshootFrame);
    mSupportButton = makeLink("SW_PushButton_3", supportFrame);
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 4);
    footerLayout->setSpacing(14);
    footerLayout->addStretch(1);
    footerLayout->addWidget(websiteFrame);
    footerLayout->addWidget(makeDivider("SW_Line_Divider_1", footer));
    footerLayout->addWidget(troubleshootFrame);
    footerLayout->addWidget(makeDivider("SW_Line_Divider_2", footer));
    footerLayout->addWidget(supportFrame);
    footerLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(titleFrame);
    layout->addWidget(mBody, 1);
    layout->addWidget(footer);

    for (QPushButton* button : {mWebsiteButton, mTroubleshootButton, mSupportButton}) {
        button->installEventFilter(this);
        button->setStyleSheet(StyleSheets::text(StyleSheets::NoFocusSwooshButton));
    }
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void SwooshWidget::resetFirstFocus()
{
    gFirstFocus = true;
}

void SwooshWidget::retranslate()
{
    mAppTitle->setText(TitleText::productTitle());
    mWebsiteButton->setText(UiText::lookup("SwooshWidget", "00089", "Halvex.com"));
    mTroubleshootButton->setText(UiText::lookup("SwooshWidget", "00090", "Troubleshoot"));
    mSupportButton->setText(UiText::lookup("SwooshWidget", "00091", "Support"));
    mScreenTitle->setText(UiText::lookup("QObject", mTitleId));
}

void SwooshWidget::setTitle(QString title)
{
    mTitleId = title;
    mScreenTitle->setText(UiText::lookup("QObject", mTitleId));
}

void SwooshWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QFrame::changeEvent(event);
}

QString SwooshWidget::troubleshootAddress(const QString& webLanguageCode)
{
    QString address = QString::fromUtf8(BuildConfig::troubleshootUrl);
    static const QRegularExpression plainCode(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z]{2,4})?$"));
    const bool isDefault =
        webLanguageCode.compare(QLatin1String(BuildConfig::webDefaultLanguage), Qt::CaseInsensitive) == 0;
    // The code comes from our own language table; anything else is not put into an address.
    if (!isDefault && plainCode.match(webLanguageCode).hasMatch()) {
        address += u'/' + webLanguageCode;
    }
    return address;
}

void SwooshWidget::openLink(const QString& address)
{
    if (!mPlatformSupport) {
        qCWarning(lcSwoosh) << "No platform support to open" << address;
        return;
    }
    mPlatformSupport->openWithDefaultHandler(address);
}

void SwooshWidget::on_SW_PushButton_1_clicked()
{
    openLink(QString::fromUtf8(BuildConfig::websiteUrl));
}

void SwooshWidget::on_SW_PushButton_2_clicked()
{
    // Until a language has been chosen the page is the default language's.
    const QString code = mLanguageSource ? mLanguageSource->webLanguageCode()
                                         : QString::fromLatin1(BuildConfig::webDefaultLanguage);
    openLink(troubleshootAddress(code));
}

void SwooshWidget::on_SW_PushButton_3_clicked()
{
    openLink(QString::fromUtf8(BuildConfig::supportUrl));
}

bool SwooshWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != mWebsiteButton && button != mTroubleshootButton && button != mSupportButton) {
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button->animateClick();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (gFirstFocus) {
            gFirstFocus = false;
        } else {
            button->setStyleSheet(StyleSheets::text(StyleSheets::InFocusSwooshButton));
        }
        break;
    case QEvent::FocusOut:
        button->setStyleSheet(StyleSheets::text(StyleSheets::NoFocusSwooshButton));
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
