#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The message ids a screen's form holds (marked notr in its .ui, so uic leaves
// them as they are), read once after setupUi() and looked up again on every
// language change. Texts with arguments stay in code.
class FormTexts
{
public:
    explicit FormTexts(const char* context)
        : mContext(context)
    {}

    // Every five-digit id in the text, placeholder, tool tip or accessible
    // name of `form` and of its children.
    void capture(QWidget* form);
    // The catalogue context of one widget's ids, where it is not the screen's.
    void setContext(const QWidget* widget, const char* context);
    // Sets each captured property to its text in the current language.
    void apply() const;
    // The id captured for a property of a widget, or empty.
    QString messageId(const QWidget* widget, const char* property = "text") const;

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        const char* property;
        QString id;
        const char* context;
    };

    const char* mContext;
    QList<Entry> mEntries;
};
