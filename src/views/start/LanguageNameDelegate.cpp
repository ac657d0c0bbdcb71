/*
 * Paints list rows, handing those without Thai letters to the standard delegate. For a Thai name
 * it lets the style draw the row with its text emptied, then works out position, font and colour
 * itself and draws the name as one line on top.
 */
#include "LanguageNameDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

LanguageNameDelegate::LanguageNameDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

bool LanguageNameDelegate::needsBreakDictionary(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Thai; });
}

void LanguageNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    if (!needsBreakDictionary(item.text)) {
        // Takes the untouched option, as the standard delegate fills in its own copy from the
        // index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString name = item.text;
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();

    // The row's panel, selection and all, as the style draws it; the name on top.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // Disabled wins over inactive: an enabled row in a window without focus gets the inactive
    // colours.
    QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // A laid-out line is as high as the tallest of its fonts, the fallback that has the Thai
    // letters too, in whole pixels; its text is centred in it.
    const QFontMetricsF metrics(item.font);
    const QRawFont thai = QRawFont::fromFont(item.font, QFontDatabase::Thai);
    const qreal ascent = std::max(metrics.ascent(), thai.isValid() ? thai.ascent() : 0.0);
    const qreal descent = std::max(metrics.descent(), thai.isValid() ? thai.descent() : 0.0);
    const qreal height = std::ceil(ascent + descent);
    const qreal width = metrics.horizontalAdvance(name);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    qreal x = area.left();
    if (item.displayAlignment & Qt::AlignHCenter)
        x += (area.width() - width) / 2.0;
    else if (item.displayAlignment & Qt::AlignRight)
        x += area.width() - width;
    // drawText takes the baseline, not the top edge. In an area 24 high, an ascent of 15 and a
    // descent of 4.2 give a height of 20, so the baseline lies 2 + 15 = 17 below the top.
    const qreal y = area.top() + (area.height() - height) / 2.0 + ascent;

    // The view paints its other rows with the same painter, so clip, font and pen must not leak
    // out.
    painter->save();
    painter->setClipRect(item.rect);
    painter->setFont(item.font);
    painter->setPen(item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QPointF(x, y), name);
    painter->restore();
}
