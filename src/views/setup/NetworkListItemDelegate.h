#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QComboBox;

// Draws one row of the opened network list: the name on the left, the signal and lock icon
// in a column on the right, the list's current entry and the row under the cursor highlighted.
class NetworkListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kTextLeft = 13;
    static constexpr int kTextWidth = 252;
    static constexpr int kIconLeft = 276;
    static constexpr int kRowWidth = 346;

    explicit NetworkListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Also makes the list box the delegate's parent.
    void setParentComboBox(QComboBox* comboBox);
    void setItemHeightPadding(int padding) { mPadding = padding; }
    int itemHeight() const;

private:
    bool checkParentComboBox(const char* operation) const;
    void paintBackground(QPainter* painter, const QRect& row, const QModelIndex& index,
                         const QStyleOptionViewItem& option) const;
    void paintText(QPainter* painter, const QRect& row, const QModelIndex& index) const;
    void paintIcon(QPainter* painter, const QRect& row, const QModelIndex& index) const;

    QPointer<QComboBox> mParentComboBox;
    int mPadding = 0;
};
