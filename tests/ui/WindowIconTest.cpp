// The window icon: every size a desktop asks for, the drawn PNGs' pixels, and no image plugin
// loaded for it.
#include "platform/WindowIcon.h"

#include "platform/DrawnImages.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <iterator>

namespace polinetta::ui::testing {
namespace {

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    // The sizes the build lists for the window (POLINETTA_WINDOW_ICON_SIZES), each decoded.
    void HasEverySizeTheBuildLists() {
        const QIcon icon = WindowIcon();
        QList<QSize> expected;
        for (const int size : {POLINETTA_WINDOW_ICON_SIZES}) {
            expected.append(QSize(size, size));
        }
        QList<QSize> available = icon.availableSizes();
        std::sort(available.begin(), available.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(available, expected);
        for (const QSize& size : expected) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // A corner left transparent by the rounded frame (at 16 px its curve grazes the corner
            // pixel), the yellow centre cell.
            QVERIFY2(image.pixelColor(0, 0).alpha() < 8, qPrintable(QString::number(size.width())));
            QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2).rgba(),
                     qRgba(0xFF, 0xFF, 0x00, 0xFF));
        }
    }

    // Each size kept in the executable is its drawn PNG as Qt reads it, pixel for pixel once
    // premultiplied, as a pixmap keeps it.
    void KeepsTheDrawnPixels() {
        const int sizes[] = {POLINETTA_WINDOW_ICON_SIZES};
        QCOMPARE(std::size(WindowIconImages), std::size(sizes));
        for (std::size_t index = 0; index < std::size(sizes); ++index) {
            const QString png =
                QStringLiteral(POLINETTA_ICON_PNG_PREFIX "%1.png").arg(sizes[index]);
            // Read as the PNG it is, so that no image plugin is loaded for it either.
            QImageReader reader(png, "png");
            reader.setAutoDetectImageFormat(false);
            const QImage drawn = reader.read();
            QVERIFY2(!drawn.isNull(), qPrintable(png));
            const QImage kept = ToImage(WindowIconImages[index]);
            QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // An image plugin is a library opened at run time: its code would be mapped executable. (Qt
    // may map a plugin's file to read its metadata, which loads nothing.)
    void LoadsNoImagePlugin() {
        const QIcon icon = WindowIcon();
        QVERIFY(!icon.isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        for (const QByteArray& mapping : maps.readAll().split('\n')) {
            const QList<QByteArray> fields = mapping.simplified().split(' ');
            const bool executable = fields.size() > 1 && fields[1].contains('x');
            QVERIFY2(!(executable && mapping.contains("/imageformats/")), mapping.constData());
        }
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::WindowIconTest)
#include "WindowIconTest.moc"
