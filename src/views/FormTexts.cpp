/*
 * Finds the message ids that a form holds in its text properties and later replaces them with
 * translated text. capture() must run before apply(), which overwrites the ids in the widgets; the
 * saved entries then let apply() run again for another language.
 */
#include "FormTexts.h"

#include "UiText.h"

#include <QRegularExpression>

namespace {
const char* const kProperties[] = {"text", "placeholderText", "toolTip", "accessibleName", "title"};

// Exactly five digits make an id: "00018" matches, while "018" and "Back" do not and stay as they
// are.
bool isMessageId(const QString& text)
{
    static const QRegularExpression id(QStringLiteral("^[0-9]{5}$"));
    return id.match(text).hasMatch();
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
            if (value.typeId() == QMetaType::QString && isMessageId(value.toString()))
                mEntries.append(Entry{widget, property, value.toString(), mContext});
        }
    }
}

// Changes only entries already captured, so it has no effect when called before capture().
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
        // Compares the names by content, as the caller's string need not be the same pointer.
        if (entry.widget == widget && qstrcmp(entry.property, property) == 0)
            return entry.id;
    }
    return {};
}
