// The art as drawn from the game's data: problem 1 solved, cell by cell, in the palette's colours.
#include "Art.h"

#include "BoardGeometry.h"
#include "Palette.h"
#include "ProblemBank.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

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
