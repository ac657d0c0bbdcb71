/*
 * Keeps the passphrases and keys of this run in memory, in the forms a line may show, and replaces
 * them with stars in text. remember() stores the forms built by formsOf(), masked() searches a
 * line for them, and forgetAll() or the end of the process wipes them. One mutex guards the store,
 * and it is not recursive: once maskDiagnostics() has run, a qWarning made while the lock is held
 * would come back into masked() and deadlock.
 */
#include "SecretMask.h"

#include "SecretWipe.h"
#include "TerminalText.h"

#include <QMutex>
#include <QtGlobal>

#include <algorithm>

namespace {

// A handful of retries with other passwords, not an unbounded pile of secrets in memory.
constexpr qsizetype kMaxRemembered = 8;

struct Remembered
{
    QMutex lock;
    QList<QStringList> values; // forms of each value, oldest first

    // Runs at process exit, as the store is a function-local static, so values left without a
    // forgetAll() are wiped too.
    ~Remembered()
    {
        for (QStringList& forms : values) {
            for (QString& form : forms)
                SecretWipe::wipe(form);
        }
    }
};

Remembered& remembered()
{
    static Remembered store;
    return store;
}

// As a careless firmware or a strict one may write it back.
QByteArray xmlEscapedSecret(const QByteArray& value, bool quotesToo)
{
    QByteArray out;
    for (const char c : value) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += quotesToo ? "&quot;" : "\"";
            break;
        case '\'':
            out += quotesToo ? "&apos;" : "'";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void maskedMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString shown = SecretMask::masked(message);
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, shown);
}

} // namespace

void SecretMask::maskDiagnostics()
{
    // The static makes this happen once. A second qInstallMessageHandler would return
    // maskedMessage itself as the previous handler, and each message would then recurse without
    // end.
    static const bool installed = [] {
        previousHandler() = qInstallMessageHandler(maskedMessage);
        return true;
    }();
    Q_UNUSED(installed);
}

QStringList SecretMask::formsOf(const QByteArray& value)
{
    QStringList forms;
    if (value.isEmpty())
        return forms;
    QByteArray plain = xmlEscapedSecret(value, false);
    QByteArray strict = xmlEscapedSecret(value, true);
    QString decoded = QString::fromUtf8(value);
    for (const QByteArray* bytes : std::initializer_list<const QByteArray*>{&value, &plain, &strict}) {
        forms << TerminalText::fromBytes(*bytes);
        forms << QString::fromUtf8(*bytes);
    }
    forms << decoded << TerminalText::fromText(decoded);
    SecretWipe::wipe(plain);
    SecretWipe::wipe(strict);
    SecretWipe::wipe(decoded);
    forms.removeDuplicates();
    forms.removeAll(QString());
    // The order matters to masked(): for the value "&" the forms are "&amp;" and "&", and
    // replacing "&" first would turn "&amp;" into "******amp;".
    std::sort(forms.begin(), forms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return forms;
}

void SecretMask::remember(const QByteArray& value)
{
    QStringList forms = formsOf(value);
    if (forms.isEmpty())
        return;
    Remembered& store = remembered();
    QMutexLocker locker(&store.lock);
    for (const QStringList& known : std::as_const(store.values)) {
        if (known == forms) {
            for (QString& form : forms)
                SecretWipe::wipe(form);
            return;
        }
    }
    store.values.append(forms);
    // Storing a ninth value wipes and drops the oldest. A repeated value has returned above, so it
    // neither takes a slot nor moves to the newest place.
    while (store.values.size() > kMaxRemembered) {
        for (QString& form : store.values.first())
            SecretWipe::wipe(form);
        store.values.removeFirst();
    }
}

QString SecretMask::masked(const QString& line)
{
    Remembered& store = remembered();
    QMutexLocker locker(&store.lock);
    if (store.values.isEmpty())
        return line;
    QString text = line;
    const QString stars = QString::fromUtf16(replacement);
    for (const QStringList& forms : std::as_const(store.values)) {
        // Each match becomes the same six stars, so the length of the secret is not shown.
        for (const QString& form : forms)
            text.replace(form, stars);
    }
    return text;
}

void SecretMask::forgetAll()
{
    Remembered& store = remembered();
    QMutexLocker locker(&store.lock);
    for (QStringList& forms : store.values) {
        for (QString& form : forms)
            SecretWipe::wipe(form);
    }
    store.values.clear();
}
