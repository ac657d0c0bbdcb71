/*
 * Looks texts up through Qt's translators and, before each lookup, makes sure that the English
 * catalogue is installed as the fallback.
 */
#include "UiText.h"

#include "ViewResources.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>

namespace {
Q_LOGGING_CATEGORY(lcUiText, "tavrin.views.uitext", QtWarningMsg)

const QLatin1String kEnglishLocale("en_US");

// Parented to the application object: it dies (and uninstalls itself) with it.
QPointer<QTranslator>& englishTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}
} // namespace

QString UiText::cataloguePath(const QString& locale)
{
    return QStringLiteral(":/lang/veltoUiApp_") + locale;
}

bool UiText::ensureEnglishInstalled()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        return false;
    }
    QPointer<QTranslator>& translator = englishTranslator();
    // A translator left empty by a failed load stays in place, so later calls return false here
    // without loading or logging again. Once the application object has deleted it, the pointer is
    // null and a new one is made.
    if (translator) {
        return !translator->isEmpty();
    }
    ViewResources::ensureLoaded();
    translator = new QTranslator(application);
    if (!translator->load(cataloguePath(kEnglishLocale))) {
        qCCritical(lcUiText) << "The English message catalogue does not load:"
                             << cataloguePath(kEnglishLocale);
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString UiText::lookup(const char* context, const QString& messageId)
{
    ensureEnglishInstalled();
    const QByteArray id = messageId.toUtf8();
    return QCoreApplication::translate(context, id.constData());
}

QString UiText::lookup(const char* context, const char* messageId, const char* english)
{
    const QString text = lookup(context, QString::fromLatin1(messageId));
    // Qt hands back the source text, here the id, when no translator knows the pair, so equality
    // means not found.
    if (text == QLatin1String(messageId)) {
        return QString::fromUtf8(english);
    }
    return text;
}
