#pragma once

#include <QProxyStyle>

// The wizard's widget style: Qt's "Windows" style (Fusion where that is missing), with the few
// standard icons a start-up asks for read without probing every image plugin.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // A new style for QApplication::setStyle, which takes ownership.
    static QStyle* create();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    explicit ApplicationStyle(QStyle* base);
};
