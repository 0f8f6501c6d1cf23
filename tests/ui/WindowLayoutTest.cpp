// The window as built: places, sizes, colours, captions, fonts, stacking and focus order.
#include "ClockText.h"
#include "RowCompare.h"
#include "WindowFixture.h"
#include "platform/DrawnImages.h"
#include "window/CaptionLabel.h"
#include "window/Panel.h"
#include "window/ScreenPlace.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace polinetta::ui::testing {
namespace {

// The design's places and sizes in twips, written out again; one pixel is 15 twips.
struct Expected {
    const char* name;
    // Minus one marks a control that is not an element of an array, the same value Find takes when
    // no index is given.
    int index;
    int left;
    int top;
    int width;
    int height;
    Colour colour; // design BackColor of a panel; 0xFFFFFFFF where not checked here
};

// Fills the colour column of OtherControls, whose loop compares places and sizes and does not read
// the colour, so this value is not compared with anything.
constexpr Colour Unchecked = 0xFFFFFFFF;
// Expected of Picture4 and of the cells and squares marked with a dot in the starting grids. It is
// compared with BackColor() as it stands, so a panel has to report the design value itself and not
// the shade it is painted in.
constexpr Colour Default = 0x8000000F;

// The 25 cells and their answer squares are left out because cellsAndAnswerSquares computes their
// places. Picture2 jumps from 4 to 9 on purpose: the same test checks that elements 5 to 8 do not
// exist. The order of the rows does not matter here; stacking has its own test.
const Expected PanelsOnTheWindow[] = {
    {"Picture2", 0, 480, 4680, 375, 375, 0x000000FF},
    {"Picture2", 1, 960, 4680, 375, 375, 0x00FF0000},
    {"Picture2", 2, 1440, 4680, 375, 375, 0x0000FFFF},
    {"Picture2", 3, 1920, 4680, 375, 375, 0x0000C000},
    {"Picture2", 4, 2400, 4680, 375, 375, 0x00FFFF00},
    {"Picture2", 9, 3360, 4560, 615, 615, 0x00C0C0C0},
    {"Picture5", 0, 360, 240, 3735, 135, 0x00008080},
    {"Picture5", 1, 360, 3840, 3735, 135, 0x00008080},
    {"Picture6", 0, 3960, 360, 135, 3495, 0x00008080},
    {"Picture6", 1, 360, 360, 135, 3495, 0x00008080},
    {"Picture7", 0, 1800, 960, 855, 135, 0x00FF80FF},
    {"Picture7", 1, 1080, 1680, 855, 135, 0x00FF80FF},
    {"Picture7", 2, 2520, 1680, 855, 135, 0x00FF80FF},
    {"Picture7", 3, 1080, 2400, 855, 135, 0x00FF80FF},
    {"Picture7", 4, 2520, 2400, 855, 135, 0x00FF80FF},
    {"Picture7", 5, 1800, 3120, 855, 135, 0x00FF80FF},
    {"Picture8", 0, 1800, 1080, 135, 615, 0x00FF80FF},
    {"Picture8", 1, 2520, 1080, 135, 615, 0x00FF80FF},
    {"Picture8", 2, 1080, 1800, 135, 615, 0x00FF80FF},
    {"Picture8", 3, 3240, 1800, 135, 615, 0x00FF80FF},
    {"Picture8", 4, 1800, 2520, 135, 615, 0x00FF80FF},
    {"Picture8", 5, 2520, 2520, 135, 615, 0x00FF80FF},
    {"Picture9", 0, 480, 960, 1335, 135, 0x00C0FFC0},
    {"Picture9", 1, 2640, 960, 1335, 135, 0x00C0FFC0},
    {"Picture9", 2, 480, 3120, 1335, 135, 0x00C0FFC0},
    {"Picture9", 3, 2640, 3120, 1335, 135, 0x00C0FFC0},
    {"Picture10", 0, 1080, 360, 135, 1335, 0x00C0FFC0},
    {"Picture10", 1, 3240, 360, 135, 1335, 0x00C0FFC0},
    {"Picture10", 2, 1080, 2520, 135, 1335, 0x00C0FFC0},
    {"Picture10", 3, 3240, 2520, 135, 1335, 0x00C0FFC0},
    {"Picture12", 0, 1920, 1680, 615, 135, 0x00C0C0C0},
    {"Picture12", 1, 1920, 2400, 615, 135, 0x00C0C0C0},
    {"Picture12", 2, 3360, 1680, 615, 135, 0x00C0C0C0},
    {"Picture12", 3, 3360, 2400, 615, 135, 0x00C0C0C0},
    {"Picture12", 4, 480, 1680, 615, 135, 0x00C0C0C0},
    {"Picture12", 5, 480, 2400, 615, 135, 0x00C0C0C0},
    {"Picture14", 0, 1800, 1800, 135, 615, 0x00C0C0C0},
    {"Picture14", 1, 2520, 1800, 135, 615, 0x00C0C0C0},
    {"Picture14", 2, 1800, 360, 135, 615, 0x00C0C0C0},
    {"Picture14", 3, 2520, 360, 135, 615, 0x00C0C0C0},
    {"Picture14", 4, 1800, 3240, 135, 615, 0x00C0C0C0},
    {"Picture14", 5, 2520, 3240, 135, 615, 0x00C0C0C0},
    {"Picture4", -1, 5040, 3600, 1455, 2055, Default},
};

// Command3 and Command4 share one row of pixels: Command3 covers rows 40 to 64 and Command4 starts
// at row 64. Such overlaps belong to the design and are what the test of topmost controls probes,
// so do not tidy the numbers.
const Expected OtherControls[] = {
    {"Text1", -1, 4800, 720, 735, 420, Unchecked},
    {"Text2", -1, 5760, 1560, 375, 375, Unchecked},
    {"Text3", -1, 5160, 3000, 2415, 495, Unchecked},
    {"Command1", -1, 6480, 600, 1095, 615, Unchecked},
    {"Command2", -1, 6480, 1320, 1095, 615, Unchecked},
    {"Command3", -1, 6000, 600, 375, 375, Unchecked},
    {"Command4", -1, 6000, 960, 375, 375, Unchecked},
    {"Label1", -1, 4440, 750, 1695, 495, Unchecked},
    {"Label2", -1, 600, 4320, 2295, 255, Unchecked},
    {"Label3", -1, 4320, 2160, 3255, 735, Unchecked},
    {"Label4", -1, 4320, 1680, 2295, 495, Unchecked},
    {"Label5", -1, 3240, 4200, 975, 375, Unchecked},
    {"Label6", -1, 240, 6960, 7455, 975, Unchecked},
    {"Label7", -1, 4320, 3120, 855, 495, Unchecked},
    {"Label8", -1, 480, 6480, 6975, 375, Unchecked},
    {"Label9", -1, 4440, 120, 3255, 375, Unchecked},
    {"Label10", -1, 120, 5880, 7575, 615, Unchecked},
    {"Label11", -1, 480, 8400, 7095, 375, Unchecked},
    {"Label12", -1, 240, 8040, 2655, 375, Unchecked},
    {"Label13", -1, 0, 8760, 7935, 735, Unchecked},
};

// Name(first) to Name(last), or the single control name.
QStringList Elements(const char* name, int first = -1, int last = -1) {
    // A negative first index, the default, means a control outside any array, whose name carries
    // no brackets.
    if (first < 0) {
        return {QString(name)};
    }
    QStringList names;
    // The last index is included: 1 to 24 gives 24 names.
    for (int index = first; index <= last; ++index) {
        // These strings are compared with objectName(), so the form has to match the names the
        // window gives its array elements, as in Picture1(7).
        names << QString("%1(%2)").arg(name).arg(index);
    }
    return names;
}

// The divisions are whole-number ones and lose nothing, because the numbers in both tables are
// multiples of 15. Picture4, for example, becomes 97 x 137 pixels at 336, 240. A new row with
// another remainder would be cut down silently.
QRect InPixels(const Expected& e) {
    return {e.left / 15, e.top / 15, e.width / 15, e.height / 15};
}

// What a label is expected to look like. A colour left as {} is an invalid QColor, which
// captionsFontsAndColours replaces with the application palette's colour.
struct LabelText {
    const char* name;
    const char* caption;
    int pixelSize; // points at 96 dpi
    bool bold;
    bool italic;
    bool centred;
    QColor back; // invalid: the scheme's face colour
    QColor fore; // invalid: the scheme's text colour
};

// Captions are compared in full, so the wide and narrow spaces inside them count. Label10, Label11
// and Label13 have no row; captionsFontsAndColours checks their texts more loosely.
const LabelText Labels[] = {
    {"Label1", "第　　　　問", 21, false, false, false, {}, {}},
    {"Label2", "使用する色（５色）", 15, false, false, true, {}, {}},
    {"Label3", "", 15, true, false, true, QColor(0xC0, 0xC0, 0xFF), QColor(0xC0, 0, 0)},
    {"Label4", "お手つき回数　　　　回", 15, false, false, false, {}, {}},
    {"Label5", "　選択色", 15, false, false, false, {}, {}},
    {"Label6",
     "　ポリネッタ(全10問）    　　　　　　　　　　　     　ルール　　5X5の枠に5色の色が縦・横・"
     "対角線および中央の＋の５個のマスに重複しないように１色ずつ入ります。",
     19, true, false, false, QColor(0xC0, 0xFF, 0xC0), QColor(0x80, 0x80, 0xFF)},
    {"Label7", "時間", 21, false, false, true, {}, {}},
    {"Label8", "velqorギャラリー　パズルコーナー", 24, false, false, true, QColor(0xC0, 0xC0, 0),
     QColor(0, 0xC0, 0)},
    {"Label9", "ポリネッタ", 19, false, true, true, QColor(0xC0, 0xC0, 0), QColor(0xFF, 0, 0)},
    {"Label12", "ご意見ご感想はこちらまで", 15, false, false, false, {}, QColor(0xFF, 0x80, 0)},
};

// Tests that need a window open one of their own, so a change made in one, such as hiding the
// answers, cannot reach the next.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the look is in place before the first
    // window is built and before the application palette is read for expected colours.
    void initTestCase() { ApplyTestAppearance(); }

    // In pixels the frame is 545 x 644 at 114, 110, the same rectangle that outerFrameOnScreen
    // hands to PlaceOnScreen.
    void windowTitleAndSize() {
        OpenWindow open;
        COMPARE_ROW("Form1", open.form().windowTitle(),
                    QString::fromUtf8("velqorギャラリー　ポリネッタ"));
        // No frame on the offscreen platform: the client area is the whole outer size.
        QCOMPARE(open.form().frameGeometry(), QRect(1710 / 15, 1650 / 15, 8175 / 15, 9660 / 15));
    }

    // The outer frame, 545 x 644 at 114, 110 by design, on screens whose available areas fit it
    // or not.
    void outerFrameOnScreen_data() {
        // QFETCH finds these columns by name and type, so both must agree with outerFrameOnScreen.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(114, 110);
        // 114 + 545 = 659 and 110 + 644 = 754, so the frame just fits and must not move. The two
        // rows that are one pixel short show that the limit lies exactly here.
        QTest::newRow("exactly to its right and bottom edges")
            << QRect(0, 0, 659, 754) << QPoint(114, 110);
        // The area begins at the frame's own corner, so the near edges just touch and nothing
        // moves.
        QTest::newRow("a panel above, a dock at the left, both clear of it")
            << QRect(114, 110, 910, 658) << QPoint(114, 110);
        // The frame is pushed left until its right edge meets the area's: 658 - 545 = 113. The
        // vertical place is worked out separately and stays at 110.
        QTest::newRow("one pixel short at the right") << QRect(0, 0, 658, 754) << QPoint(113, 110);
        QTest::newRow("one pixel short at the bottom") << QRect(0, 0, 659, 753) << QPoint(114, 109);
        // 640 - 545 = 95 across, while 800 leaves room for 110 + 644 down.
        QTest::newRow("640 x 800") << QRect(0, 0, 640, 800) << QPoint(95, 110);
        QTest::newRow("a dock at the left over the place")
            << QRect(200, 0, 824, 768) << QPoint(200, 110);
        QTest::newRow("a panel above over the place")
            << QRect(0, 120, 1024, 768) << QPoint(114, 120);
        // Lining up the bottoms would give 600 - 644 = -44, above the area, so the top edge wins
        // and the frame hangs over at the bottom. Across, 659 fits in 800.
        QTest::newRow("too low: the top at the area's") << QRect(0, 0, 800, 600) << QPoint(114, 0);
        QTest::newRow("640 x 480: too narrow and too low")
            << QRect(0, 0, 640, 480) << QPoint(95, 0);
        // Here both directions are too small: 10 + 300 - 545 and 20 + 200 - 644 are negative, so
        // the frame starts at the area's corner, which is not 0, 0.
        QTest::newRow("narrower than the frame: the left edge at the area's")
            << QRect(10, 20, 300, 200) << QPoint(10, 20);
        // The design's left edge, 114, lies before this area starts at 1024, so the frame moves to
        // that edge; its top still fits and stays.
        QTest::newRow("a second screen to the right")
            << QRect(1024, 0, 1280, 1024) << QPoint(1024, 110);
    }
    // Runs once for each row of the data function. PlaceOnScreen is given plain rectangles, so no
    // screen of these sizes has to exist.
    void outerFrameOnScreen() {
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(PlaceOnScreen(QRect(114, 110, 545, 644), available), placed);
    }

    // Find ends the program with a message when a control is missing or of another class, so the
    // pointers it returns need no check here.
    void everyControlAtItsPlace() {
        OpenWindow open;
        for (const Expected& e : PanelsOnTheWindow) {
            auto* panel = open.Find<Panel>(e.name, e.index);
            const QString row = ControlName(e.name, e.index);
            COMPARE_ROW(row, panel->geometry(), InPixels(e));
            COMPARE_ROW(row, panel->BackColor(), e.colour);
            // geometry() is relative to the parent, so the table's places are places in the window
            // only if the window itself is the parent.
            COMPARE_ROW(row, panel->parentWidget()->objectName(), QString("Form1"));
        }
        for (const Expected& e : OtherControls) {
            // Asked for as a plain QWidget, because this table mixes text boxes, buttons and
            // labels.
            COMPARE_ROW(ControlName(e.name, e.index), open.Find(e.name, e.index)->geometry(),
                        InPixels(e));
        }
    }

    void cellsAndAnswerSquares() {
        OpenWindow open;
        for (int cell = 0; cell < 25; ++cell) {
            auto* panel = open.Find<Panel>("Picture1", cell);
            // Cells run row by row, five to a row, 720 twips (48 pixels) apart. Cell 7 is in
            // column 2 of row 1: 480 + 1440 = 1920 and 360 + 720 = 1080, or 128, 72 in pixels.
            // With a cell 41 pixels wide, a gap of 7 remains for the bars.
            const QPoint corner(480 + 720 * (cell % 5), 360 + 720 * (cell / 5));
            const QString row = panel->objectName();
            COMPARE_ROW(row, panel->geometry(), QRect(corner / 15, QSize(615, 615) / 15));
            auto* square = open.Find<Panel>("Picture3", cell);
            // The square must be a child of its cell: its place below is measured from the cell's
            // corner, and it moves and hides with the cell.
            COMPARE_ROW(square->objectName(), square->parentWidget()->objectName(), row);
            // 120 twips inside the cell's inner area, itself inside the sunken border.
            COMPARE_ROW(
                square->objectName(), square->geometry(),
                QRect(120 / 15 + Panel::BorderWidth, 120 / 15 + Panel::BorderWidth, 25, 25));
            // isVisible() is true only when the parents are shown too, so this also needs the
            // window to be open. The answers are showing when the window opens.
            COMPARE_ROW(square->objectName(), square->isVisible(), true);
        }
        // Written-out corners check the formula above independently. Cells 4 and 20 would trade
        // places if rows and columns were swapped, and cell 12 is the centre.
        QCOMPARE(open.Find("Picture1", 0)->geometry().topLeft(), QPoint(480, 360) / 15);
        QCOMPARE(open.Find("Picture1", 4)->geometry().topLeft(), QPoint(3360, 360) / 15);
        QCOMPARE(open.Find("Picture1", 20)->geometry().topLeft(), QPoint(480, 3240) / 15);
        QCOMPARE(open.Find("Picture1", 12)->geometry().topLeft(), QPoint(1920, 1800) / 15);
        QCOMPARE(open.Find("Picture1", 24)->geometry().topLeft(), QPoint(3360, 3240) / 15);

        // The two starting grids: diagonals and plus, with the default elsewhere.
        const char* cellGrid = "G...G"
                               ".GPG."
                               ".PPP."
                               ".GPG."
                               "G...G";
        // The five literals join into one string of 25 letters, so a cell's index picks its letter
        // directly. Cell 7 is the third letter of the second line: P in the cells' grid, K in this
        // one.
        const char* squareGrid = "C...C"
                                 ".CKC."
                                 ".KCK."
                                 ".CKC."
                                 "C...C";
        // Any letter without a case gives Default, so a mistyped letter is taken for a dot and not
        // reported as a mistake in the grid.
        const auto colourOf = [](char letter) -> Colour {
            switch (letter) {
            case 'G':
                return 0x00C0FFC0;
            case 'P':
                return 0x00FF80FF;
            case 'C':
                return 0x00FFFFC0;
            case 'K':
                return 0x00FFC0FF;
            default:
                return Default;
            }
        };
        for (int cell = 0; cell < 25; ++cell) {
            COMPARE_ROW(ControlName("Picture1", cell),
                        open.Find<Panel>("Picture1", cell)->BackColor(), colourOf(cellGrid[cell]));
            COMPARE_ROW(ControlName("Picture3", cell),
                        open.Find<Panel>("Picture3", cell)->BackColor(),
                        colourOf(squareGrid[cell]));
        }
        // Controls that do not exist.
        for (int element : {5, 6, 7, 8}) {
            // Control is called directly because Find would end the program on the null pointer
            // that is the right answer here.
            QCOMPARE(open.form().Control("Picture2", element), nullptr);
        }
    }

    // Covers the labels first, then the three text boxes, then the four buttons.
    void captionsFontsAndColours() {
        OpenWindow open;
        for (const LabelText& expected : Labels) {
            auto* label = open.Find<CaptionLabel>(expected.name);
            const char* row = expected.name;
            COMPARE_ROW(row, label->text(), QString::fromUtf8(expected.caption));
            COMPARE_ROW(row, label->font().pixelSize(), expected.pixelSize);
            COMPARE_ROW(row, label->font().bold(), expected.bold);
            COMPARE_ROW(row, label->font().italic(), expected.italic);
            // Masked, because the alignment value also carries vertical flags; the table speaks of
            // the horizontal one alone.
            COMPARE_ROW(row, bool(label->alignment() & Qt::AlignHCenter), expected.centred);
            // Qt fills a child widget's ground with its palette's Window colour only when this is
            // on; without it the colour checked next could be right and still not show.
            COMPARE_ROW(row, label->autoFillBackground(), true);
            const QPalette scheme = QApplication::palette();
            COMPARE_ROW(row, label->palette().color(QPalette::Window),
                        expected.back.isValid() ? expected.back : scheme.color(QPalette::Window));
            // As with the ground, an invalid colour in the table stands for the application
            // palette's own, so these labels follow the scheme and not a fixed shade.
            COMPARE_ROW(row, label->palette().color(QPalette::WindowText),
                        expected.fore.isValid() ? expected.fore
                                                : scheme.color(QPalette::WindowText));
        }
        // The texts of our own making name only reserved example domains.
        const QString contact = open.Find<CaptionLabel>("Label11")->text();
        QVERIFY(contact.contains("example.com"));
        QVERIFY(!open.Find<CaptionLabel>("Label13")->text().isEmpty());
        // Just long enough to show that a real text is there, so that its wording can change
        // without changing the test.
        QVERIFY(open.Find<CaptionLabel>("Label10")->text().size() > 50);

        // Holds its own string, because the text of one row comes from a call and not from a
        // literal.
        struct Box {
            const char* name;
            std::string text;
            int pixelSize;
            bool bold;
        };
        // Text3 starts out showing what RenderElapsedText gives for -1. Calling it here keeps the
        // clock's format out of this test.
        for (const Box& box : {Box{"Text1", "1", 19, false}, Box{"Text2", "", 15, false},
                               Box{"Text3", RenderElapsedText(-1), 24, true}}) {
            auto* edit = open.Find<QLineEdit>(box.name);
            COMPARE_ROW(box.name, edit->text(), QString::fromStdString(box.text));
            // Unlike the labels' check this compares the whole value, so the text must be centred
            // both across and down.
            COMPARE_ROW(box.name, edit->alignment() == Qt::AlignCenter, true);
            COMPARE_ROW(box.name, edit->font().pixelSize(), box.pixelSize);
            COMPARE_ROW(box.name, edit->font().bold(), box.bold);
            COMPARE_ROW(box.name, edit->isReadOnly(), false);
        }

        struct Button {
            const char* name;
            const char* caption;
        };
        for (const Button& button :
             {Button{"Command1", "問題セット"}, Button{"Command2", "解答を見る"},
              Button{"Command3", "▲"}, Button{"Command4", "▼"}}) {
            auto* push = open.Find<QPushButton>(button.name);
            COMPARE_ROW(button.name, push->text(), QString::fromUtf8(button.caption));
            COMPARE_ROW(button.name, push->isDefault(), false);
            // Inside a dialog Qt lets Enter press an auto-default button, so both flags have to be
            // off for Enter to stay clear of the buttons.
            COMPARE_ROW(button.name, push->autoDefault(), false);
        }
        QCOMPARE(open.Find<QPushButton>("Command1")->palette().color(QPalette::Button),
                 QColor(0xFF, 0, 0));
    }

    // The expected family depends on the fonts installed: the first of the two names found,
    // otherwise IPAPGothic. A machine with none of the three fails this test.
    void japaneseFaceOrItsSubstitute() {
        OpenWindow open;
        QString expected = "IPAPGothic";
        for (const char* face : {"ＭＳ Ｐゴシック", "MS PGothic"}) {
            if (QFontDatabase::hasFamily(QString::fromUtf8(face))) {
                expected = QString::fromUtf8(face);
                // Stops at the first name found, so the full-width spelling goes before the Latin
                // one when both are known.
                break;
            }
        }
        for (const char* name : {"Label1", "Label6", "Label9", "Text1", "Text3"}) {
            // QFontInfo tells which font Qt really matched, where font() would just repeat the
            // family asked for.
            COMPARE_ROW(name, QFontInfo(open.Find(name)->font()).family(), expected);
        }
        // The matched weights must agree with the bold flags in the tables above: Text3 is bold,
        // Label2 is not.
        QCOMPARE(QFontInfo(open.Find("Text3")->font()).weight(), 700);
        QCOMPARE(QFontInfo(open.Find("Label2")->font()).weight(), 400);
        QVERIFY(QFontInfo(open.Find("Label9")->font()).italic());
    }

    // The pixels packed in the executable are the drawn PNG's, shown unscaled from the inner
    // area's top-left corner.
    void picture4ShowsItsBitmap() {
        OpenWindow open;
        // A file that cannot be read gives a null image of size 0 x 0, which the size check on the
        // next line catches.
        const QImage image(QStringLiteral(POLINETTA_PICTURE4));
        QCOMPARE(image.size(), QSize(95, 134));
        // With no alpha channel nothing behind the picture can mix into its colours, so grabbed
        // pixels can be compared directly with the drawing's.
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(Unpack(Picture4Image[0]), image);
        // Taken in the drawing's own format, because two QImages of different formats do not
        // compare equal.
        const QImage inner = open.ShownPicture(image.format());
        // The drawing is cut from its top-left corner to the size of the inner area. A picture
        // that is shifted, centred or scaled would differ.
        QCOMPARE(inner, image.copy(0, 0, inner.width(), inner.height()));
    }

    // Checks the stacking by its visible result, where everyControlBuiltOnceInTheStackingOrder
    // checks the list of children behind it.
    void topmostControlAtChosenPoints() {
        OpenWindow open;
        struct Point {
            int x; // twips
            int y;
            const char* expected;
        };
        // Several points lie on the one line of pixels that two controls share. Cell 0 covers
        // columns 32 to 72 and Picture10(0) covers 72 to 80, so 1080 twips, column 72, tells which
        // of them is on top. Moving such a point by 15 twips may make its row prove nothing.
        const Point points[] = {
            {1140, 660, "Picture10(0)"},  // the gap between cells 0 and 1: a light-green cross
            {1080, 660, "Picture10(0)"},  // a bar covers the edge of the cell beside it
            {1860, 660, "Picture14(2)"},  // the gap between cells 1 and 2: grey
            {1920, 1740, "Picture12(0)"}, // grey over the pink plus outline
            {1860, 1800, "Picture14(0)"}, // grey over pink again
            {1800, 1080, "Picture9(0)"},  // light green over pink
            {1080, 1680, "Picture12(4)"}, // grey over light green
            {420, 360, "Picture6(1)"},    // the frame's vertical bar over its horizontal one
            {4020, 3840, "Picture6(0)"},  // the vertical bars overlap the horizontal ones
            {2220, 1380, "Picture3(7)"},  // the middle of cell 7 with the answers shown
            {1950, 1380, "Picture1(7)"},  // its rim
            {5100, 900, "Text1"},         // the text box over the middle of Label1
            {6090, 900, "Command3"},      // the stepper over the end of Label1
            {6090, 960, "Command4"},      // the lower button over the upper one
            {6000, 1740, "Text2"},        // the box over the middle of Label4
            {6540, 1740, "Command2"},     // the button over the end of Label4
            {4500, 2160, "Label4"},       // Label4 over Label3
            {3420, 4560, "Picture2(9)"},  // the selected swatch over Label5
            {5100, 3600, "Picture4"},     // the picture over Label7
            {5160, 3300, "Text3"},        // the time box over Label7
            {1500, 6480, "Label10"},      // Label10 over Label8
            {1500, 8400, "Label12"},      // Label12 over Label11
            {3000, 8760, "Label13"},      // Label13 over Label11
            {4200, 5400, ""},             // the window's own background
        };
        for (const Point& point : points) {
            // childAt goes down into nested children, which is why a point in a cell can give its
            // answer square. Over bare window it returns null; the name then stays a null QString,
            // which equals the empty text in the last row.
            QWidget* top = open.form().childAt(QPoint(point.x, point.y) / 15);
            const QString name = top != nullptr ? top->objectName() : QString();
            COMPARE_ROW(QString("the point %1, %2 twips").arg(point.x).arg(point.y), name,
                        QString(point.expected));
        }
        // With the answers hidden, the middle of the cell belongs to the cell.
        open.session.Game().ToggleAnswer();
        // The same point gave Picture3(7) above. childAt passes over hidden widgets, so the cell
        // beneath is found once the square is gone.
        QCOMPARE(open.form().childAt(QPoint(2220, 1380) / 15)->objectName(),
                 QString("Picture1(7)"));
    }

    void everyControlBuiltOnceInTheStackingOrder() {
        OpenWindow open;
        // Children stack in the order they are made, the first lowest: the labels, then the rest.
        QStringList expected;
        // Not in number order: Label4 follows Label3 because it has to lie over it, as the point
        // 4500, 2160 shows.
        for (int label : {1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            expected << QString("Label%1").arg(label);
        }
        // The breaks in the runs matter. Picture1(0) comes long before the other cells, and
        // Picture12 is split, with 2 to 5 after Picture14. Picture3 is missing because the squares
        // are children of their cells, not of the window.
        expected << Elements("Picture1", 0, 0) << Elements("Command1") << Elements("Picture2", 0, 3)
                 << Elements("Command2") << Elements("Command3") << Elements("Command4")
                 << Elements("Text1") << Elements("Text2") << Elements("Text3")
                 << Elements("Picture4") << Elements("Picture1", 1, 24)
                 << Elements("Picture2", 4, 4) << Elements("Picture2", 9, 9)
                 << Elements("Picture5", 0, 1) << Elements("Picture6", 0, 1)
                 << Elements("Picture7", 0, 5) << Elements("Picture8", 0, 5)
                 << Elements("Picture9", 0, 3) << Elements("Picture10", 0, 3)
                 << Elements("Picture12", 0, 1) << Elements("Picture14", 0, 5)
                 << Elements("Picture12", 2, 5);
        QStringList built;
        // Qt keeps this list from the lowest widget to the topmost and reorders it when one is
        // raised or lowered, so a stray raise() shows here as well as a wrong order of making.
        for (QObject* child : open.form().children()) {
            // Passes over children that are not widgets, those without a name and Qt's internal
            // ones. A new control with a name does count and needs its place in the expected list.
            if (child->isWidgetType() && !child->objectName().isEmpty() &&
                !child->objectName().startsWith("qt_")) {
                built << child->objectName();
            }
        }
        QCOMPARE(built, expected);
    }

    void focusStartsOnTheFirstCellAndFollowsTheDesignOrder() {
        OpenWindow open;
        // A window's focusWidget() remembers the child that is to have the focus even while the
        // window is not active, so this does not depend on the platform activating it.
        QCOMPARE(open.form().focusWidget(), open.Find("Picture1", 0));
        QStringList expected = Elements("Picture1", 0, 0) + Elements("Command1") +
                               Elements("Picture2", 0, 3) + Elements("Picture3", 0, 0) +
                               Elements("Command2") + Elements("Command3") + Elements("Command4") +
                               Elements("Text1") + Elements("Text2") + Elements("Text3") +
                               Elements("Picture4");
        // From cell 1 on, each cell is followed directly by its own square. Cell 0 differs:
        // Command1 and four swatches come between it and Picture3(0).
        for (int cell = 1; cell < 25; ++cell) {
            expected << QString("Picture1(%1)").arg(cell) << QString("Picture3(%1)").arg(cell);
        }
        expected << Elements("Picture2", 4, 4) << Elements("Picture2", 9, 9)
                 << Elements("Picture5", 0, 1) << Elements("Picture6", 0, 1)
                 << Elements("Picture7", 0, 5) << Elements("Picture8", 0, 5)
                 << Elements("Picture9", 0, 3) << Elements("Picture10", 0, 3)
                 << Elements("Picture12", 0, 1) << Elements("Picture14", 0, 5)
                 << Elements("Picture12", 2, 5)
                 // and round again to the first cell
                 << Elements("Picture1", 0, 0);
        QStringList seen;
        QWidget* widget = open.Find("Picture1", 0);
        // Takes as many steps as there are expected names. The last one is the first cell again,
        // so the walk also proves that the ring closes there; an extra or missing stop shifts the
        // names after it.
        for (int step = 0; step < expected.size(); ++step) {
            seen << widget->objectName();
            widget = widget->nextInFocusChain();
            // The chain links widgets whether or not they accept focus, the labels among them, so
            // those that refuse it are stepped over as Tab would do. The loop relies on the ring
            // holding at least one control that takes focus.
            while (widget->focusPolicy() == Qt::NoFocus) {
                widget = widget->nextInFocusChain();
            }
        }
        QCOMPARE(seen, expected);
    }
};

} // namespace
} // namespace polinetta::ui::testing

// Creates the QApplication that the widgets, palettes and font database need, then runs the slots.
QTEST_MAIN(polinetta::ui::testing::WindowLayoutTest)
#include "WindowLayoutTest.moc"
