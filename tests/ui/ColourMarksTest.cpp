// The colours' marks: told apart by shape alone in grey, at 3:1 or more against their colours,
// still told apart with the window seen as a protanope, deuteranope or tritanope sees it, and the
// design's pixels wherever no palette colour is shown.
#include "BoardGeometry.h"
#include "DesignValues.h"
#include "Palette.h"
#include "ProblemBank.h"
#include "WindowFixture.h"
#include "platform/DrawnImages.h"
#include "window/Panel.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace polinetta::ui::testing {
namespace {

// The share of the pixels that either of two marks covers where only one does, the least that
// tells two marks apart.
constexpr double LeastShapeDifference = 0.30;
// WCAG 2.x non-text contrast.
constexpr double LeastContrast = 3.0;
// A pixel of a mark: its grey this far from the grey of the colour under it.
constexpr int MarkGreyStep = 48;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
struct Vision {
    const char* name;
    std::array<std::array<double, 3>, 3> matrix;
};
constexpr std::array<Vision, 4> Visions = {{
    {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double Linear(int encoded) {
    const double value = encoded / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

int Encoded(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    const double value =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(value * 255));
}

QImage Simulated(const QImage& shot, const Vision& vision) {
    QImage seen = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            const std::array<double, 3> in = {Linear(qRed(line[x])), Linear(qGreen(line[x])),
                                              Linear(qBlue(line[x]))};
            std::array<int, 3> out{};
            for (std::size_t row = 0; row < 3; ++row) {
                const auto& weights = vision.matrix[row];
                out[row] = Encoded(weights[0] * in[0] + weights[1] * in[1] + weights[2] * in[2]);
            }
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
    return seen;
}

// WCAG 2.x relative luminance and contrast ratio.
double Luminance(QRgb pixel) {
    return 0.2126 * Linear(qRed(pixel)) + 0.7152 * Linear(qGreen(pixel)) +
           0.0722 * Linear(qBlue(pixel));
}
double Contrast(QRgb first, QRgb second) {
    const double a = Luminance(first) + 0.05;
    const double b = Luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// A panel's inner area in the device pixels of a grab of the window, its partly covered edge
// pixels left out.
QRect DeviceInner(const Panel& panel, const QWidget& form, qreal scale) {
    const int border = Panel::BorderWidth;
    const QRect inner = panel.rect().adjusted(border, border, -border, -border);
    const QPoint topLeft = panel.mapTo(&form, inner.topLeft());
    const int left = static_cast<int>(std::ceil(topLeft.x() * scale));
    const int top = static_cast<int>(std::ceil(topLeft.y() * scale));
    const int right = static_cast<int>(std::floor((topLeft.x() + inner.width()) * scale));
    const int bottom = static_cast<int>(std::floor((topLeft.y() + inner.height()) * scale));
    return QRect(left, top, right - left, bottom - top);
}

// The pixels of a mark over the colour of the area's corner, which no mark reaches.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<char> on;
    QRgb background = 0;
    QRgb strongestInk = 0;

    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x] != 0;
    }
    int Count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
};

Mask MarkIn(const QImage& shot, const QRect& area) {
    Mask mask{area.width(), area.height(), {}, shot.pixel(area.topLeft() + QPoint(1, 1)), 0};
    mask.on.resize(static_cast<std::size_t>(area.width() * area.height()));
    double strongest = 1;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = shot.pixel(area.left() + x, area.top() + y);
            if (std::abs(qGray(pixel) - qGray(mask.background)) > MarkGreyStep) {
                mask.on[y * area.width() + x] = 1;
            }
            if (Contrast(pixel, mask.background) > strongest) {
                strongest = Contrast(pixel, mask.background);
                mask.strongestInk = pixel;
            }
        }
    }
    return mask;
}

// The shape difference of two marks at the shift of up to a pixel that lays them best over each
// other, so that a place's rounding to device pixels does not count as shape.
double ShapeDifference(const Mask& first, const Mask& second) {
    double least = 1;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int either = 0;
            int one = 0;
            for (int y = -1; y <= first.height; ++y) {
                for (int x = -1; x <= first.width; ++x) {
                    const bool a = first.At(x, y);
                    const bool b = second.At(x + dx, y + dy);
                    either += (a || b) ? 1 : 0;
                    one += (a != b) ? 1 : 0;
                }
            }
            least = std::min(least, either == 0 ? 0.0 : static_cast<double>(one) / either);
        }
    }
    return least;
}

// The least shape difference among the five marks, failing for any pair below the bound.
double CheckPairs(const std::array<Mask, ColourCount>& marks, const QString& where) {
    double least = 1;
    for (std::size_t first = 0; first < ColourCount; ++first) {
        if (marks[first].Count() == 0) {
            qWarning("%s: no mark on %s", qPrintable(where), Palette[first].name.data());
            return 0;
        }
        for (std::size_t second = first + 1; second < ColourCount; ++second) {
            const double difference = ShapeDifference(marks[first], marks[second]);
            if (difference < LeastShapeDifference) {
                qWarning("%s: the marks of %s and %s differ in %.0f %% of their pixels",
                         qPrintable(where), Palette[first].name.data(), Palette[second].name.data(),
                         100 * difference);
            }
            least = std::min(least, difference);
        }
    }
    return least;
}

int ColourNumberOf(Colour colour) {
    for (std::size_t number = 0; number < ColourCount; ++number) {
        if (Palette[number].colour == colour) {
            return static_cast<int>(number);
        }
    }
    return -1;
}

// Problem 1 set and every blank cell filled with its solution's colour, through the logic.
void Solve(OpenWindow& open) {
    PuzzleGame& game = open.session.Game();
    game.SetProblem();
    const Problem problem = *ProblemBank::Find(1);
    for (std::int16_t swatch = 0; swatch < ColourCount; ++swatch) {
        game.PressSwatch(swatch);
        game.ClickSwatch(swatch);
        for (std::int16_t cell = 0; cell < CellCount; ++cell) {
            if (problem.SolutionGrid[cell] == swatch + 1 &&
                open.form().Cell(cell).BackColor() == BlankColor) {
                game.JudgeCell(cell);
            }
        }
    }
}

QImage Grab(OpenWindow& open) {
    return open.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first cell of each colour on problem 1's solution.
std::array<int, ColourCount> CellOfEachColour() {
    std::array<int, ColourCount> cells{};
    const Problem problem = *ProblemBank::Find(1);
    for (int cell = CellCount - 1; cell >= 0; --cell) {
        cells.at(problem.SolutionGrid[cell] - 1) = cell;
    }
    return cells;
}

class ColourMarksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    // In the swatches, a filled cell and a shown answer square, in grey and at the window's scale.
    void marksDifferByShapeAndStandOutOfTheirColours() {
        OpenWindow open(WindowFrame::System, ColourMarking::On);
        const qreal scale = open.form().devicePixelRatioF();
        Solve(open);
        QApplication::processEvents();
        const QImage board = Grab(open);
        open.session.Game().ToggleAnswer();
        const QImage answers = Grab(open);
        const std::array<int, ColourCount> cells = CellOfEachColour();
        struct Place {
            const char* name;
            const QImage* shot;
            std::function<const Panel&(std::size_t colourNumber)> panel;
        };
        const Form1& form = open.form();
        const std::array<Place, 3> places = {{
            {"swatch", &board, [&](std::size_t c) -> const Panel& { return form.Swatch(c); }},
            {"cell", &board, [&](std::size_t c) -> const Panel& { return form.Cell(cells[c]); }},
            {"answer square", &answers,
             [&](std::size_t c) -> const Panel& { return form.AnswerSquare(cells[c]); }},
        }};
        for (const Place& place : places) {
            std::array<Mask, ColourCount> marks;
            double leastContrast = 100;
            for (std::size_t colour = 0; colour < ColourCount; ++colour) {
                const Panel& panel = place.panel(colour);
                QCOMPARE(panel.BackColor(), Palette[colour].colour);
                marks[colour] = MarkIn(*place.shot, DeviceInner(panel, form, scale));
                const double contrast =
                    Contrast(marks[colour].strongestInk, marks[colour].background);
                QVERIFY2(contrast >= LeastContrast,
                         qPrintable(QStringLiteral("%1 of %2: contrast %3:1")
                                        .arg(place.name, Palette[colour].name.data())
                                        .arg(contrast, 0, 'f', 2)));
                leastContrast = std::min(leastContrast, contrast);
            }
            const double least = CheckPairs(marks, QString::fromUtf8(place.name));
            qInfo("%s at %.2gx: least shape difference %.0f %%, least contrast %.2f:1", place.name,
                  scale, 100 * least, leastContrast);
            QVERIFY(least >= LeastShapeDifference);
        }
    }

    // The window with marks shows the second drawing of the picture, the marked PNG's pixels.
    void thePictureIsTheMarkedDrawing() {
        OpenWindow open(WindowFrame::System, ColourMarking::On);
        const QImage image(QStringLiteral(POLINETTA_MARKED_PICTURE4));
        QCOMPARE(Unpack(Picture4Image[1]), image);
        if (open.form().devicePixelRatioF() != 1) {
            return; // scaled, the picture is no longer the drawing pixel for pixel
        }
        const QImage inner = open.ShownPicture(image.format());
        QCOMPARE(inner, image.copy(0, 0, inner.width(), inner.height()));
    }

    // The window with marks is the design's window but inside the panels that show a palette
    // colour and the picture; a cell's mark lies wholly under its shown answer square.
    void onlyPaletteColoursAreMarked() {
        OpenWindow plain;
        OpenWindow marked(WindowFrame::System, ColourMarking::On);
        const qreal scale = plain.form().devicePixelRatioF();
        for (OpenWindow* open : {&plain, &marked}) {
            PuzzleGame& game = open->session.Game();
            game.SetProblem();
            game.PressSwatch(4);
            game.ClickSwatch(4);
            game.JudgeCell(0);
            game.ToggleAnswer();
            QApplication::processEvents();
        }
        const QImage before = Grab(plain);
        const QImage after = Grab(marked);
        QCOMPARE(after.size(), before.size());
        std::vector<QRect> markedAreas;
        const auto coveredCell = [&marked](const Panel* panel) {
            for (int cell = 0; cell < CellCount; ++cell) {
                if (panel == &marked.form().Cell(cell)) {
                    return marked.form().AnswerSquare(cell).isVisible();
                }
            }
            return false;
        };
        for (const Panel* panel : marked.form().findChildren<Panel*>()) {
            if ((InPalette(panel->BackColor()) && panel->isVisible() && !coveredCell(panel)) ||
                panel->objectName() == QStringLiteral("Picture4")) {
                markedAreas.push_back(DeviceInner(*panel, marked.form(), scale));
            }
        }
        int differing = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y)) {
                    continue;
                }
                ++differing;
                const bool inMarkedArea =
                    std::any_of(markedAreas.begin(), markedAreas.end(),
                                [x, y](const QRect& area) { return area.contains(x, y); });
                QVERIFY2(inMarkedArea, qPrintable(QStringLiteral("a pixel at %1, %2 of the "
                                                                 "window with marks is not the "
                                                                 "design's")
                                                      .arg(x)
                                                      .arg(y)));
            }
        }
        QVERIFY2(differing > 0, "the window with marks shows no mark");
    }

    // Every filled cell named from its mark alone, against the marks of the selected-colour
    // swatch (the cells' size) as each colour is chosen in turn, in each simulated vision.
    void everyCellIsNamedByItsMarkInEachVision() {
        OpenWindow open(WindowFrame::System, ColourMarking::On);
        const qreal scale = open.form().devicePixelRatioF();
        Solve(open);
        QApplication::processEvents();
        const QImage board = Grab(open);
        std::array<QImage, ColourCount> chosen;
        for (std::int16_t swatch = 0; swatch < ColourCount; ++swatch) {
            open.session.Game().PressSwatch(swatch);
            open.session.Game().ClickSwatch(swatch);
            chosen.at(swatch) = Grab(open);
        }
        const QRect selected =
            DeviceInner(open.form().Swatch(SelectedSwatchElement), open.form(), scale);
        const QString shots = qEnvironmentVariable("POLINETTA_MARKS_SHOTS");
        for (const Vision& vision : Visions) {
            std::array<Mask, ColourCount> templates;
            double leastContrast = 100;
            for (std::size_t colour = 0; colour < ColourCount; ++colour) {
                templates[colour] = MarkIn(Simulated(chosen[colour], vision), selected);
                leastContrast = std::min(leastContrast, Contrast(templates[colour].strongestInk,
                                                                 templates[colour].background));
            }
            // The ink was chosen to keep its contrast as each vision sees the colours.
            QVERIFY2(leastContrast >= LeastContrast,
                     qPrintable(QStringLiteral("%1: a mark's contrast %2:1")
                                    .arg(QString::fromUtf8(vision.name))
                                    .arg(leastContrast, 0, 'f', 2)));
            const double leastPair = CheckPairs(templates, QString::fromUtf8(vision.name));
            QVERIFY(leastPair >= LeastShapeDifference);
            const QImage seen = Simulated(board, vision);
            if (!shots.isEmpty()) {
                seen.save(QDir(shots).filePath(QStringLiteral("marks-%1-%2x.png")
                                                   .arg(QString::fromUtf8(vision.name))
                                                   .arg(scale)));
            }
            int named = 0;
            double leastMargin = 1;
            for (int cell = 0; cell < CellCount; ++cell) {
                const Mask mark =
                    MarkIn(seen, DeviceInner(open.form().Cell(cell), open.form(), scale));
                std::array<double, ColourCount> distances{};
                for (std::size_t colour = 0; colour < ColourCount; ++colour) {
                    distances[colour] = ShapeDifference(mark, templates[colour]);
                }
                const auto nearest = std::min_element(distances.begin(), distances.end());
                const int guess = static_cast<int>(nearest - distances.begin());
                const int truth = ColourNumberOf(open.form().Cell(cell).BackColor());
                if (guess == truth) {
                    ++named;
                }
                std::array<double, ColourCount> others = distances;
                others[truth] = 1;
                leastMargin =
                    std::min(leastMargin,
                             *std::min_element(others.begin(), others.end()) - distances[truth]);
            }
            qInfo("%s at %.2gx: %d of 25 cells named, least pair difference %.0f %%, least margin "
                  "%.0f points, least contrast %.2f:1",
                  vision.name, scale, named, 100 * leastPair, 100 * leastMargin, leastContrast);
            QCOMPARE(named, CellCount);
        }
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::ColourMarksTest)
#include "ColourMarksTest.moc"
