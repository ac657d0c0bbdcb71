#pragma once

#include <QComboBox>

// The network list: takes the place of the form's list box and draws each network with its
// signal and lock icon at the right, and the closed box the same way.
class VeltoComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit VeltoComboBox(QWidget* parent = nullptr);

    // Takes over the form box's name, sizes, palette and place in its parent's layout.
    void replaceComboBox(const QString& objectName, QComboBox* formComboBox, int itemHeightPadding);
    bool isPopupShown() const { return mPopupShown; }

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void popupHidden();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool mPopupShown = false;
};
