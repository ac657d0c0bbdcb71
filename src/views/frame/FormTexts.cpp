/*
 * Scans a form for string properties that look like message ids and records where each was found,
 * so that apply() can write the looked-up text there as often as the language changes. capture()
 * has to run before the first apply(), which overwrites the ids in the widgets. setContext()
 * changes entries already captured, so it belongs between the two.
 */
#include "FormTexts.h"

#include "UiText.h"

#include <algorithm>

namespace {
const char* const kProperties[] = {"text", "placeholderText", "toolTip", "accessibleName", "title"};

// Checked for every text of every form as it is built: a loop, not a regular expression, which
// would bring the expression library in before anything needs it.
bool isMessageId(const QString& text)
{
    return text.size() == 5 &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

void FormTexts::capture(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    // findChildren() leaves out the form itself, whose own properties may hold ids too.
    widgets.prepend(form);
    for (QWidget* widget : std::as_const(widgets)) {
        for (const char* property : kProperties) {
            const QVariant value = widget->property(property);
            // A property the widget lacks reads as an invalid QVariant and fails the type test.
            if (value.typeId() == QMetaType::QString && isMessageId(value.toString()))
                mEntries.append(Entry{widget, property, value.toString(), mContext});
        }
    }
}

void FormTexts::setContext(const QWidget* widget, const char* context)
{
    for (Entry& entry : mEntries) {
        if (entry.widget == widget)
            entry.context = context;
    }
}

void FormTexts::apply() const
{
    for (const Entry& entry : mEntries) {
        if (entry.widget)
            entry.widget->setProperty(entry.property, UiText::lookup(entry.context, entry.id));
    }
}

QString FormTexts::messageId(const QWidget* widget, const char* property) const
{
    for (const Entry& entry : mEntries) {
        if (entry.widget == widget && qstrcmp(entry.property, property) == 0)
            return entry.id;
    }
    return {};
}
