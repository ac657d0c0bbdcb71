#include "NetworkListItemDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QPainter>

namespace {
constexpr int kMinimumRowHeight = 26;
}

NetworkListItemDelegate::NetworkListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void NetworkListItemDelegate::setParentComboBox(QComboBox* comboBox)
{
    mParentComboBox = comboBox;
    setParent(comboBox);
}

bool NetworkListItemDelegate::checkParentComboBox(const char* operation) const
{
    if (!mParentComboBox) {
        qCritical("NetworkListItemDelegate::%s parentComboBox is 0!", operation);
        return false;
    }
    return true;
}

int NetworkListItemDelegate::itemHeight() const
{
    if (!checkParentComboBox("itemHeight")) {
        return 0;
    }
    return qMax(mParentComboBox->fontMetrics().height(), kMinimumRowHeight) + mPadding;
}

QSize NetworkListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {kRowWidth, itemHeight()};
}

void NetworkListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (!checkParentComboBox("paint")) {
        return;
    }
    const QRect row = option.rect;
    painter->save();
    paintBackground(painter, row, index, option);
    paintText(painter, row, index);
    paintIcon(painter, row, index);
    painter->restore();
}

void NetworkListItemDelegate::paintBackground(QPainter* painter, const QRect& row, const QModelIndex& index,
                                              const QStyleOptionViewItem& option) const
{
    if (!checkParentComboBox("paintBackground")) {
        return;
    }
    if (index.row() == mParentComboBox->currentIndex()) {
        painter->fillRect(row, QColor(0, 0, 0, 51));
    }
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
        painter->fillRect(row, QColor(23, 88, 112));
    }
}

void NetworkListItemDelegate::paintText(QPainter* painter, const QRect& row, const QModelIndex& index) const
{
    if (!checkParentComboBox("paintText")) {
        return;
    }
    const QAbstractItemView* view = mParentComboBox->view();
    const bool highlighted = view && view->currentIndex() == index;
    // An entry may carry its own font: this computer's network is shown bold.
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? font.value<QFont>() : mParentComboBox->font());
    painter->setPen(highlighted ? QColor(Qt::white) : mParentComboBox->palette().color(QPalette::Text));
    const QRect textRect(row.left() + kTextLeft, row.top(), kTextWidth, row.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}

void NetworkListItemDelegate::paintIcon(QPainter* painter, const QRect& row, const QModelIndex& index) const
{
    if (!checkParentComboBox("paintIcon")) {
        return;
    }
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (icon.isNull()) {
        return;
    }
    const QSize size = mParentComboBox->iconSize();
    const QRect iconRect(row.left() + kIconLeft, row.top() + (row.height() - size.height()) / 2, size.width(),
                         size.height());
    icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal);
}
