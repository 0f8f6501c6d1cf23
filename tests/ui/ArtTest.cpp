// The art as drawn from the game's data: problem 1 solved, cell by cell, in the palette's colours.
#include "Art.h"

#include "BoardGeometry.h"
#include "ColourMarks.h"
#include "Palette.h"
#include "ProblemBank.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <array>

namespace polinetta::art::testing {
namespace {

QString Hex(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)).name().toUpper();
}

QString SolutionHex(int cell) {
    return Hex(Palette[ProblemBank::Find(1)->SolutionGrid[cell] - 1].colour);
}

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    // Cells of 15 pixels at a pitch of 17, the first at 7, 27; the picture has no alpha.
    void pictureShowsProblemOneSolved() {
        const QImage picture = DrawPicture4(QStringLiteral("IPAPGothic"));
        QCOMPARE(picture.size(), QSize(95, 134));
        QVERIFY(!picture.hasAlphaChannel());
        for (int cell = 0; cell < CellCount; ++cell) {
            const QPoint middle(7 + 17 * ColumnOf(cell) + 7, 27 + 17 * RowOf(cell) + 7);
            QCOMPARE(picture.pixelColor(middle).name().toUpper(), SolutionHex(cell));
        }
    }

    // The marked picture is the picture with, in each cell, its colour's mark in its ink and
    // nothing but the ink and the colour: the packed picture holds no more than 256 colours.
    void markedPictureAddsEachCellsMarkAlone() {
        const QImage plain = DrawPicture4(QStringLiteral("IPAPGothic"));
        const QImage marked = DrawPicture4(QStringLiteral("IPAPGothic"), PictureMarks::Shown);
        QCOMPARE(marked.size(), plain.size());
        std::array<int, CellCount> inkPixels{};
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (marked.pixel(x, y) == plain.pixel(x, y)) {
                    continue;
                }
                const int column = (x - 7) / 17;
                const int row = (y - 27) / 17;
                const QRect cellPlace(7 + 17 * column, 27 + 17 * row, 15, 15);
                QVERIFY2(
                    x >= 7 && y >= 27 && column < 5 && row < 5 && cellPlace.contains(x, y),
                    qPrintable(QStringLiteral("%1, %2 changed outside the cells").arg(x).arg(y)));
                const int cell = 5 * row + column;
                const Colour ink =
                    MarkOf(Palette[ProblemBank::Find(1)->SolutionGrid[cell] - 1].colour)->ink;
                QCOMPARE(QColor(marked.pixel(x, y)).name().toUpper(), Hex(ink));
                ++inkPixels.at(cell);
            }
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            QVERIFY2(inkPixels.at(cell) >= 8,
                     qPrintable(QStringLiteral("cell %1 has %2 pixels of ink")
                                    .arg(cell)
                                    .arg(inkPixels.at(cell))));
        }
    }

    // On the 64-unit canvas, cells of 10 at a pitch of 11 from 5, 5; every size the build lists.
    void iconShowsProblemOneSolvedAtEverySize() {
        for (const int size : {POLINETTA_ICON_SIZES}) {
            const QImage icon = DrawIcon(size);
            QCOMPARE(icon.size(), QSize(size, size));
            for (int cell = 0; cell < CellCount; ++cell) {
                const QPoint middle((10 + 11 * ColumnOf(cell)) * size / 64,
                                    (10 + 11 * RowOf(cell)) * size / 64);
                QCOMPARE(icon.pixelColor(middle).name().toUpper(), SolutionHex(cell));
            }
        }
    }

    void svgHoldsTheFrameThenTheCellsInOrder() {
        const QString svg = QString::fromUtf8(IconSvg());
        QRegularExpression fill(QStringLiteral("fill=\"(#[0-9A-F]{6})\""));
        QStringList fills;
        for (const QRegularExpressionMatch& match : fill.globalMatch(svg)) {
            fills.append(match.captured(1));
        }
        QCOMPARE(fills.size(), 1 + CellCount);
        QCOMPARE(fills.first(), QStringLiteral("#808000"));
        for (int cell = 0; cell < CellCount; ++cell) {
            QCOMPARE(fills[1 + cell], SolutionHex(cell));
        }
    }
};

} // namespace
} // namespace polinetta::art::testing

QTEST_MAIN(polinetta::art::testing::ArtTest)
#include "ArtTest.moc"
