/*
 * Takes the place of a form's combo box, reports when its popup closes and paints the closed box
 * itself. replaceComboBox() copies properties but no entries, swaps the widgets in the layout,
 * then styles the popup list and gives it a delegate. paintEvent() lets the style draw the box and
 * adds text and icon by hand, which puts the icon at the right.
 */
#include "VeltoComboBox.h"

#include "NetworkListItemDelegate.h"
#include "StyleSheets.h"

#include <QLayout>
#include <QListView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
constexpr int kTextIndent = 13;
constexpr int kIconGap = 4;
} // namespace

VeltoComboBox::VeltoComboBox(QWidget* parent)
    : QComboBox(parent)
{}

void VeltoComboBox::replaceComboBox(const QString& objectName, QComboBox* formComboBox, int itemHeightPadding)
{
    // Without a form box nothing is changed, not even the object name.
    if (!formComboBox) {
        return;
    }
    setObjectName(objectName);
    setSizePolicy(formComboBox->sizePolicy());
    setMinimumSize(formComboBox->minimumSize());
    setMaximumSize(formComboBox->maximumSize());
    setEditable(formComboBox->isEditable());
    setMaxVisibleItems(formComboBox->maxVisibleItems());
    setFrame(formComboBox->hasFrame());
    setPalette(formComboBox->palette());
    // Only the layout item of the form box is deleted below; the box itself is not.
    QWidget* host = formComboBox->parentWidget();
    if (host && host->layout()) {
        setParent(host);
        // The layout hands back the old item, which is ours to delete.
        delete host->layout()->replaceWidget(formComboBox, this);
    } else {
        qDebug("Parent of ComboBox does not have a layout!");
    }
    setStyleSheet(StyleSheets::text(StyleSheets::NsComboBox));
    // The delegate needs this parent for its lifetime, since an item view does not take ownership
    // of its delegate.
    auto* delegate = new NetworkListItemDelegate(this);
    delegate->setParentComboBox(this);
    delegate->setItemHeightPadding(itemHeightPadding);
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setStyleSheet(QString());
        list->verticalScrollBar()->setStyleSheet(StyleSheets::text(StyleSheets::NsComboBox));
        list->horizontalScrollBar()->setStyleSheet(StyleSheets::text(StyleSheets::NsComboBox));
        list->setItemDelegate(delegate);
    } else {
        qDebug("Failed to get a QListView from the ComboBox!");
    }
}

void VeltoComboBox::showPopup()
{
    // Set before the base call, so isPopupShown() is already true while the popup opens.
    mPopupShown = true;
    QComboBox::showPopup();
}

void VeltoComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // A hide without a preceding showPopup() stays silent. The flag is cleared before the signal,
    // so a slot sees the popup as closed and a nested hidePopup() does not emit again.
    if (mPopupShown) {
        mPopupShown = false;
        Q_EMIT popupHidden();
    }
}

void VeltoComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style gets neither text nor icon, because both are drawn by hand below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // With nothing selected the index is -1 and the icon is null, so the text keeps the full
    // width.
    const QIcon icon = itemIcon(currentIndex());
    const int iconWidth = icon.isNull() ? 0 : iconSize().width() + kIconGap;
    const QRect textRect = field.adjusted(kTextIndent, 0, -iconWidth, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
    if (!icon.isNull()) {
        const QSize size = iconSize();
        // In a field from x 0 to 199 with a 16 pixel icon, the text area ends at 179 and the icon
        // covers 187 to 202, slightly past the field's edge.
        const QRect iconRect(field.right() - size.width() + kIconGap,
                             field.center().y() - size.height() / 2 + 1, size.width(), size.height());
        icon.paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal);
    }
}
