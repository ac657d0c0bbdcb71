#include "ScreenBackground.h"
#include "ViewResources.h"

#define Q_TEST_QPIXMAPCACHE // Qt's own hook for the cache's use
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <QTest>

// The screens' shared background: drawn as Qt draws its SVG, under each frame and its children,
// and past Qt's pixmap cache.
class ScreenBackgroundTest : public QObject
{
    Q_OBJECT

private:
    // Qt's SVG image reader, as the style sheet drew the picture on an ordinary screen.
    static QImage qtsDrawing(qreal ratio)
    {
        QImageReader reader(QStringLiteral(":/images/background_id.svg"), "svg");
        reader.setScaledSize(reader.size() * ratio);
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }

    static QImage shown(QWidget& frame, qreal ratio)
    {
        QImage image(frame.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        frame.render(&image);
        image.setDevicePixelRatio(1.0);
        return image;
    }

private Q_SLOTS:
    void initTestCase() { ViewResources::ensureLoaded(); }

    // On a dense screen too: the sheet's copy for those, declared at twice the size, lost the glow.
    void drawnAsQtDrawsTheSvg_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addRow("1x") << 1.0;
        QTest::addRow("1.5x") << 1.5;
        QTest::addRow("2x") << 2.0;
    }

    void drawnAsQtDrawsTheSvg()
    {
        QFETCH(qreal, ratio);
        const QImage expected = qtsDrawing(ratio);
        QVERIFY(!expected.isNull());
        QFrame frame;
        frame.resize(800, 600);
        ScreenBackground::paintUnder(&frame);
        QVERIFY(shown(frame, ratio) == expected);
    }

    void paintedUnderTheFrameAndItsChildrenOnly()
    {
        QFrame frame;
        frame.setStyleSheet(QStringLiteral("QFrame { background-color: rgb(7, 39, 51); }"));
        frame.resize(900, 650); // beyond the picture: the sheet's colour
        auto* label = new QLabel(QStringLiteral("over the picture"), &frame);
        label->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
        label->setGeometry(100, 100, 200, 40);
        ScreenBackground::paintUnder(&frame);
        ScreenBackground::paintUnder(&frame); // once is enough
        QCOMPARE(frame.findChildren<ScreenBackground*>().size(), 1);

        const QImage picture = qtsDrawing(1.0);
        const QImage image = shown(frame, 1.0);
        for (const QPoint point : {QPoint(0, 0), QPoint(799, 599), QPoint(650, 560), QPoint(50, 300)})
            QCOMPARE(image.pixel(point), picture.pixel(point));
        QCOMPARE(image.pixel(150, 120), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(850, 620), qRgb(7, 39, 51));
    }

    void pastQtsPixmapCache()
    {
        QPixmapCache::clear();
        QFrame first;
        QFrame second;
        for (QFrame* frame : {&first, &second}) {
            frame->resize(800, 600);
            ScreenBackground::paintUnder(frame);
            QVERIFY(!frame->grab().isNull());
        }
        QCOMPARE(QPixmapCache::totalUsed(), 0);
    }
};

QTEST_MAIN(ScreenBackgroundTest)
#include "tst_screenbackground.moc"
