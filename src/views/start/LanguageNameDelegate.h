#pragma once

#include <QStyledItemDelegate>

// Draws a Thai name as Qt's own item delegate does, without asking where its line may break: Qt
// finds Thai breaks with libthai, which reads a 0.8 MB dictionary, and the language list shows
// "ไทย" before anyone has chosen Thai. Names are short and never wrap; other rows are Qt's.
class LanguageNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LanguageNameDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    static bool needsBreakDictionary(const QString& text);
};
