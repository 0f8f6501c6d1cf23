// Mouse and keyboard on the real window: which operation each event runs, and nothing more.
#include "RowCompare.h"
#include "WindowFixture.h"
#include "window/Panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace polinetta::ui::testing {
namespace {

// Problem 1: cell 0 is cyan (swatch 4), cell 1 is a given blue cell.
constexpr int CyanSwatch = 4;

// What the box shows on the window, as a string; the game's own counts are read through Fields()
// instead.
QString TextOf(OpenWindow& open, const char* box) {
    return open.Find<QLineEdit>(box)->text();
}

// A press and release at each point in turn, 50 ms apart, as a quick hand makes them: Qt takes
// the second press for a double-click, whichever control it lands on.
void PressQuickly(QWindow* window, QPoint first, QPoint second) {
    // Points are in the window's own pixels, and Qt finds the control under each one.
    for (const QPoint point : {first, second}) {
        const QPointF global = window->mapToGlobal(QPointF(point));
        // The clock is Qt Test's own, shared with its other mouse helpers, and no real time is
        // spent. From 1000, the presses fall at 1040 and 1090 and the releases at 1050 and 1100.
        QTest::lastMouseTimestamp += 40;
        qt_handleMouseEvent(window, point, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, QTest::lastMouseTimestamp);
        QTest::lastMouseTimestamp += 10;
        // The held buttons are those after the event, so none is held here, while the button that
        // changed is still the left one.
        qt_handleMouseEvent(window, point, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, QTest::lastMouseTimestamp);
    }
    // Moves the clock past the double-click interval, so that a later press is not paired with the
    // second one here.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    // Lets waiting events run before the caller reads the result.
    QCoreApplication::processEvents();
}

// Sends events to the window at pixel positions, so that Qt picks the control they reach, then
// reads the outcome from the boxes, the panels' colours, the beeper and the game's fields. Each
// test, and each row of a table, opens a window of its own, so no game state passes from one to
// the next. Where the way into a state is not what is tested, some tests call the session's game
// directly.
class WindowEventsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so it comes before the first window opens.
    void initTestCase() { ApplyTestAppearance(); }

    // A click on a blank cell with no colour chosen is a miss: one beep, "1" in the miss box.
    void mouseSequencesOnACell_data() {
        // "beeps" and "misses" are what the sequence must leave behind. The last is text because
        // it is compared with the box, and is turned into a number for the game's count.
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("answersShown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("misses");
        QTest::newRow("click") << "click" << false << 1 << "1";
        QTest::newRow("double-click") << "double" << false << 1 << "1";
        QTest::newRow("released outside") << "outside" << false << 0 << "0";
        QTest::newRow("right button") << "right" << false << 0 << "0";
        // With answers shown, the middle of the cell is covered by its answer square, which takes
        // the click and does nothing with it. The rim lies outside the square, so in the next row
        // the same click reaches the cell and is a miss.
        QTest::newRow("middle, answers shown") << "click" << true << 0 << "0";
        QTest::newRow("rim, answers shown") << "rim" << true << 1 << "1";
    }

    void mouseSequencesOnACell() {
        QFETCH(QString, sequence);
        QFETCH(bool, answersShown);
        QFETCH(int, beeps);
        QFETCH(QString, misses);
        OpenWindow open;
        // Sets up the problem first, so that the cell is one of a problem in play.
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        if (answersShown) {
            QTest::mouseClick(open.window(), Qt::LeftButton, {},
                              open.CentreOf(open.Find("Command2")));
            // The rows with answers shown depend on this: were square 7 hidden, a click in the
            // middle would reach the cell and count as a miss.
            QVERIFY(open.Find("Picture3", 7)->isVisible());
        }
        QWidget* cell = open.Find("Picture1", 7);
        const QPoint middle = open.CentreOf(cell);
        const QPoint rim = open.RimOf(cell);
        if (sequence == "click") {
            QTest::mouseClick(open.window(), Qt::LeftButton, {}, middle);
        } else if (sequence == "rim") {
            QTest::mouseClick(open.window(), Qt::LeftButton, {}, rim);
        } else if (sequence == "double") {
            QTest::mouseDClick(open.window(), Qt::LeftButton, {}, middle);
        } else if (sequence == "right") {
            QTest::mouseClick(open.window(), Qt::RightButton, {}, middle);
        } else if (sequence == "outside") {
            // Press and release are sent apart, since mouseClick makes both at one point. The
            // button goes down on cell 7 and up over cell 13, and neither cell may count a click.
            QTest::mousePress(open.window(), Qt::LeftButton, {}, middle);
            QTest::mouseMove(open.window(), open.CentreOf(open.Find("Picture1", 13)));
            QTest::mouseRelease(open.window(), Qt::LeftButton, {},
                                open.CentreOf(open.Find("Picture1", 13)));
        }
        QCOMPARE(open.beeper.beeps, beeps);
        QCOMPARE(TextOf(open, "Text2"), misses);
        // The box and the game's own count are checked separately, so a count that never reached
        // the box would show.
        QCOMPARE(open.session.Game().Fields().MissCount, misses.toInt());
    }

    // A swatch answers in two steps: the press moves SelectedIndex, and only the click changes the
    // colour of Picture2(9). The later parts each press without clicking, so the index goes 3, 1,
    // 2 while the colour stays the one swatch 3 gave.
    void pressAndClickOnASwatch() {
        OpenWindow open;
        auto* swatch = open.Find<Panel>("Picture2", 3);
        // Both spies listen to swatch 3 alone; the presses on swatches 1 and 2 below add nothing
        // to them.
        QSignalSpy pressed(swatch, &Panel::MouseDown);
        QSignalSpy clicked(swatch, &Panel::Clicked);

        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(swatch));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(open.session.Game().Fields().SelectedIndex, 3);
        // Colour numbers hold blue, green and red from the high byte to the low one, so this is
        // green at 0xC0 with no blue or red.
        QCOMPARE(open.Find<Panel>("Picture2", 9)->BackColor(), 0x0000C000u);

        // Any button presses; only the left one clicks.
        QTest::mouseClick(open.window(), Qt::RightButton, {},
                          open.CentreOf(open.Find("Picture2", 1)));
        QCOMPARE(open.session.Game().Fields().SelectedIndex, 1);
        QCOMPARE(open.Find<Panel>("Picture2", 9)->BackColor(), 0x0000C000u);

        // Released outside: the press counts, the click does not.
        QTest::mousePress(open.window(), Qt::LeftButton, {},
                          open.CentreOf(open.Find("Picture2", 2)));
        QTest::mouseRelease(open.window(), Qt::LeftButton, {}, open.CentreOf(open.Find("Label2")));
        QCOMPARE(open.session.Game().Fields().SelectedIndex, 2);
        QCOMPARE(open.Find<Panel>("Picture2", 9)->BackColor(), 0x0000C000u);

        // A double-click is one press and one click.
        pressed.clear();
        // Each spy still holds one signal from the first click; uncleared, the counts below would
        // be 2.
        clicked.clear();
        QTest::mouseDClick(open.window(), Qt::LeftButton, {}, open.CentreOf(swatch));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);
    }

    // A press on red that makes no click leaves cyan shown; the cell takes the colour judged.
    void aPressWithoutAClickDoesNotChangeTheFill_data() {
        QTest::addColumn<bool>("rightButton");
        QTest::newRow("right press") << true;
        QTest::newRow("press released outside") << false;
    }

    // Chooses cyan with a full click, then presses red in one of two ways that make no click, and
    // last clicks cell 0, which is cyan in problem 1.
    void aPressWithoutAClickDoesNotChangeTheFill() {
        QFETCH(bool, rightButton);
        OpenWindow open;
        QWindow* window = open.window();
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          open.CentreOf(open.Find("Picture2", CyanSwatch)));
        const QPoint red = open.CentreOf(open.Find("Picture2", 0));
        if (rightButton) {
            QTest::mouseClick(window, Qt::RightButton, {}, red);
        } else {
            QTest::mousePress(window, Qt::LeftButton, {}, red);
            // The button is still down during the move, so the release belongs to a press begun on
            // red but ends outside it.
            QTest::mouseMove(window, open.CentreOf(open.Find("Label2")));
            QTest::mouseRelease(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Label2")));
        }
        // Shows that the press did arrive: the index has gone from 4 to 0, though Picture2(9) is
        // still cyan.
        QCOMPARE(open.session.Game().Fields().SelectedIndex, 0);
        QCOMPARE(open.Find<Panel>("Picture2", 9)->BackColor(), palette::Cyan);
        // The index now says red and the fill says cyan. No beep and a cyan cell mean that the
        // colour shown was judged, not the index.
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Picture1", 0)));
        QCOMPARE(open.beeper.beeps, 0);
        QCOMPARE(open.Find<Panel>("Picture1", 0)->BackColor(), palette::Cyan);
    }

    // Both signals write to one list, because two separate counts could not tell which came first.
    // The order matters as the press moves SelectedIndex and the click changes the colour shown.
    void theDownComesBeforeTheClick() {
        OpenWindow open;
        auto* swatch = open.Find<Panel>("Picture2", 0);
        QStringList order;
        connect(swatch, &Panel::MouseDown, this, [&order] { order << "down"; });
        connect(swatch, &Panel::Clicked, this, [&order] { order << "click"; });
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(swatch));
        QCOMPARE(order, QStringList({"down", "click"}));
    }

    void clicksThatReachNoOperation() {
        OpenWindow open;
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        // Kept from just after the problem is set, to show at the end that no click below rewrote
        // the message.
        const QString message = open.Find<QLabel>("Label3")->text();
        const char* names[] = {"Picture10", "Picture14", "Picture5", "Label6",  "Label3",
                               "Text2",     "Text3",     "Picture4", "Picture3"};
        // Goes with names entry by entry: the second pair is Picture14(2), the last Picture3(7),
        // and -1 stands with a name that takes no index. The loop's 9 must follow the length of
        // both arrays.
        const int indexes[] = {0, 2, 0, -1, -1, -1, -1, -1, 7};
        // Needed for the last target: with the squares hidden, a click at that place would reach
        // cell 7 and count as a miss.
        open.session.Game().ToggleAnswer(); // answer squares shown
        for (int which = 0; which < 9; ++which) {
            QWidget* target = open.Find(names[which], indexes[which]);
            QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(target));
            QTest::mouseDClick(open.window(), Qt::LeftButton, {}, open.CentreOf(target));
        }
        // Given in twips, 15 to a pixel, so the click is at pixel 280, 360.
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, QPoint(4200, 5400) / 15);
        QCOMPARE(open.beeper.beeps, 0);
        QCOMPARE(TextOf(open, "Text2"), QString("0"));
        COMPARE_ROW("Label3", open.Find<QLabel>("Label3")->text(), message);
        QCOMPARE(open.session.Game().Fields().SelectedIndex, 0);
    }

    void buttonsRunTheirOperations() {
        OpenWindow open;
        QWindow* window = open.window();
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command3")));
        QCOMPARE(TextOf(open, "Text1"), QString("2"));
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command4")));
        // The number goes from 2 to 1 on the first click and stays at 1 on the second, as 1 is the
        // lowest it goes.
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command4")));
        QCOMPARE(TextOf(open, "Text1"), QString("1"));
        // The part of Command3 that Command4 covers belongs to Command4.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          open.At(open.Find("Command3"), QPoint(12, 24)));
        // Had Command3 taken the click, the number would be 2; Command4 at 1 leaves it as it is.
        QCOMPARE(TextOf(open, "Text1"), QString("1"));

        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        COMPARE_ROW("Label3", open.Find<QLabel>("Label3")->text(),
                    QString::fromUtf8("お手つきは１０回までです。"));
        // Command1 hides the answer squares and Command2 shows them again. isVisibleTo asks about
        // the square within the form, whether or not the form itself is on the screen.
        QVERIFY(!open.Find("Picture3", 0)->isVisibleTo(&open.form()));
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command2")));
        QVERIFY(open.Find("Picture3", 0)->isVisibleTo(&open.form()));

        // A focused button also clicks from the keyboard.
        open.Find("Command3")->setFocus();
        // Sent to the window, which passes the key to the control with the focus, so setFocus must
        // come first.
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(TextOf(open, "Text1"), QString("2"));
        // Typing into the number box is read at the next press.
        auto* text1 = open.Find<QLineEdit>("Text1");
        text1->setFocus();
        // With the old text selected, the typed digits replace the 2 instead of joining it.
        text1->selectAll();
        QTest::keyClicks(text1, "10");
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        QCOMPARE(open.Find<Panel>("Picture1", 6)->BackColor(), 0x0000FFFFu); // problem 10's yellow
    }

    void aDoubleClickOnAButtonIsOneClick() {
        OpenWindow open;
        QWindow* window = open.window();
        QTest::mouseDClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command3")));
        // The number starts at 1, so two clicks would have made it 3.
        QCOMPARE(TextOf(open, "Text1"), QString("2"));
        QVERIFY(open.Find("Picture3", 0)->isVisibleTo(&open.form()));
        QTest::mouseDClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command2")));
        // Command2 switches the squares over, and they were visible just before. One click hides
        // them; a second would have shown them again, so this check tells one click from two.
        QVERIFY(!open.Find("Picture3", 0)->isVisibleTo(&open.form()));
        // Each press of Space on a focused button is a click of its own.
        open.Find("Command3")->setFocus();
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Space);
        // Two more from the 2 that the double-click left.
        QCOMPARE(TextOf(open, "Text1"), QString("4"));
    }

    // Two quick presses within 5 px, on problem 1 with no colour chosen, in window pixels. On two
    // controls each press is its own; on one control the pair is one click.
    void quickPressesOnNeighbours_data() {
        // The last four columns are the state after both presses: the number in Text1, the miss
        // count, the selected swatch and whether the squares are shown. A selected swatch of 0 is
        // also what holds before any swatch is pressed.
        QTest::addColumn<bool>("answersShown");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("misses");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("answersShownAfter");
        // Up takes the number from 1 to 2 and down brings it back to 1. Were the second press
        // lost, or given to the first button, it would not end at 1.
        QTest::newRow("up, then down")
            << false << QPoint(412, 62) << QPoint(412, 66) << "1" << 0 << 0 << false;
        QTest::newRow("frame bar, then cell 0's rim")
            << false << QPoint(29, 40) << QPoint(34, 40) << "1" << 1 << 0 << false;
        // The first press falls on the square, which does nothing, and the second on the cell
        // around it, which counts the one miss.
        QTest::newRow("answer square 7, then its cell's rim")
            << true << QPoint(139, 90) << QPoint(135, 90) << "1" << 1 << 0 << true;
        QTest::newRow("Label4, then Command2")
            << false << QPoint(429, 120) << QPoint(433, 120) << "1" << 0 << 0 << true;
        QTest::newRow("the window's background, then swatch 1")
            << false << QPoint(60, 320) << QPoint(64, 320) << "1" << 0 << 1 << false;
        // One button takes both presses, so the number goes from 1 to 2 and not to 3.
        QTest::newRow("up twice") << false << QPoint(412, 45) << QPoint(412, 49) << "2" << 0 << 0
                                  << false;
        QTest::newRow("cell 7's rim twice")
            << false << QPoint(130, 90) << QPoint(134, 90) << "1" << 1 << 0 << false;
    }

    void quickPressesOnNeighbours() {
        QFETCH(bool, answersShown);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        OpenWindow open;
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        if (answersShown) {
            // Switched through the game rather than with Command2, so that the mouse makes no
            // further press before the pair.
            open.session.Game().ToggleAnswer();
        }
        PressQuickly(open.window(), first, second);
        // QTEST compares with the column of the given name in the current row, so these four
        // columns are not fetched above.
        QTEST(TextOf(open, "Text1"), "number");
        // The value must have the same type as its column, which is int, hence the casts here and
        // below.
        QTEST(static_cast<int>(open.session.Game().Fields().MissCount), "misses");
        QTEST(static_cast<int>(open.session.Game().Fields().SelectedIndex), "selected");
        QTEST(open.Find("Picture3", 0)->isVisibleTo(&open.form()), "answersShownAfter");
    }

    // One right and one wrong cell with the same colour: cyan fits cell 0, which takes it
    // silently, and does not fit cell 2, which beeps and adds a miss.
    void playAProblemWithTheMouse() {
        OpenWindow open;
        QWindow* window = open.window();
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Command1")));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          open.CentreOf(open.Find("Picture2", CyanSwatch)));
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Picture1", 0)));
        // Blue and green full and red none, which is cyan.
        QCOMPARE(open.Find<Panel>("Picture1", 0)->BackColor(), 0x00FFFF00u);
        QCOMPARE(open.beeper.beeps, 0);
        QTest::mouseClick(window, Qt::LeftButton, {}, open.CentreOf(open.Find("Picture1", 2)));
        QCOMPARE(open.beeper.beeps, 1);
        QCOMPARE(TextOf(open, "Text2"), QString("1"));
    }

    void writesReadBackExactly() {
        OpenWindow open;
        // Before any problem, an undesigned cell holds the default reference, never BlankColor.
        QCOMPARE(open.Find<Panel>("Picture1", 1)->BackColor(), colours::DefaultPanelBackground);
        // The two must differ, or a cell not yet set up could not be told from a blank one.
        QVERIFY(open.Find<Panel>("Picture1", 1)->BackColor() != BlankColor);
        open.session.Game().SetProblem();
        QCOMPARE(open.Find<Panel>("Picture1", 0)->BackColor(), BlankColor);
        // The default reference is painted in the style's button face.
        QCOMPARE(open.Find<Panel>("Picture4")->ResolvedBackColor(),
                 QApplication::palette().color(QPalette::Button));
        // Reads a pixel as painted, where the checks above read the value the panel holds: cell 0
        // holds BlankColor and must show 0xC0 in red, green and blue.
        const QImage cell = open.Find("Picture1", 0)->grab().toImage();
        QCOMPARE(cell.pixelColor(20, 4), QColor(0xC0, 0xC0, 0xC0));
    }
};

} // namespace
} // namespace polinetta::ui::testing

// Widgets need a full application object, which this macro makes before it runs the tests.
QTEST_MAIN(polinetta::ui::testing::WindowEventsTest)
#include "WindowEventsTest.moc"
