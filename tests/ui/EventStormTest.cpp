// A seeded storm of random events through the real window, with the game's rules checked after
// every one. Replay a failure with POLINETTA_STORM_SEED=<seed> and POLINETTA_STORM_EVENTS=<n>.
#include "DesignValues.h"
#include "GameRules.h"
#include "NumberText.h"
#include "ProblemBank.h"
#include "WindowFixture.h"
#include "window/Panel.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <random>
#include <set>

namespace polinetta::ui::testing {
namespace {

// The rules below read the game's own colours and limits (MissLimit, ProblemCount).
const std::array<Colour, ColourCount> SwatchColours = [] {
    std::array<Colour, ColourCount> colours{};
    for (int element = 0; element < ColourCount; ++element) {
        colours[element] = Palette[element].colour;
    }
    return colours;
}();

// These are the same element numbers that Step clicks as Picture2, and the game's selection must
// be one of them after every event.
const std::set<int> SwatchElements = {0, 1, 2, 3, 4, 9};

// Whole numbers, fractions, negatives, words and full-width digits are mixed so that both accepted
// and refused input turns up. The empty entry makes Step clear the box instead of typing.
const char* const TypedTexts[] = {"1",   "2", "5",    "10",     "11",  "0",   "-3",  "2.5", "99.5",
                                  "abc", "",  "１０", "　３　", "1e1", "1,5", "nan", "100", "7"};

// Drives the window and keeps a small model of what should follow: whether a problem was set,
// whether the clock should run, and whether the last event was a left click on a cell. Step
// updates the model along with the event and Broken compares it with the window, so Broken has to
// be called after each Step.
class Storm {
public:
    Storm(OpenWindow& open, unsigned seed) : open_(open), random_(seed) {
        for (QWidget* widget : open.form().findChildren<QWidget*>()) {
            // Names beginning with qt_ belong to Qt's own inner widgets. The order of this list
            // matters, because Step picks from it by index and a changed order gives a different
            // storm for the same seed.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
                everyControl_.push_back(widget);
            }
        }
        for (Colour colour : Design.cellColours) {
            designColours_.insert(colour);
        }
        for (Colour colour : Design.answerColours) {
            designColours_.insert(colour);
        }
    }

    // One random event; returns what it was, for the failure message.
    QString Step() {
        // Out of 100, 30 go to cells, 20 to swatches, 8 to drags, 22 to clicks on any control or a
        // button, 12 to ticks and 8 to the text boxes.
        const int kind = Pick(100);
        QWindow* window = open_.window();
        missesBefore_ = open_.session.Game().Fields().MissCount;
        // Cleared for each event, so that Text2 is compared with the miss count only right after a
        // cell was clicked. Typing, for instance, may leave any text in that box.
        judged_ = false;
        if (kind < 30) { // a cell: click, double-click, on the middle or the rim
            QWidget* cell = open_.Find("Picture1", Pick(25));
            const QPoint point = Pick(2) ? open_.CentreOf(cell) : open_.RimOf(cell);
            BeforeLeftClick(point);
            // One click in five is a double one. The model is updated once around the whole
            // gesture, so the miss count is compared from before its first press to after its last
            // release.
            if (Pick(5) == 0) {
                QTest::mouseDClick(window, Qt::LeftButton, {}, point);
            } else {
                QTest::mouseClick(window, Qt::LeftButton, {}, point);
            }
            AfterLeftClick();
            return "click on " + cell->objectName();
        }
        if (kind < 50) { // a swatch, any button
            const int elements[] = {0, 1, 2, 3, 4, 9};
            QWidget* swatch = open_.Find("Picture2", elements[Pick(6)]);
            // Swatch clicks change nothing the model tracks, so they need no BeforeLeftClick or
            // AfterLeftClick.
            const Qt::MouseButton button = Pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
            QTest::mouseClick(window, button, {}, open_.CentreOf(swatch));
            return "click on " + swatch->objectName();
        }
        if (kind < 58) { // a press released somewhere else
            QWidget* from = everyControl_[Pick(everyControl_.size())];
            QWidget* to = everyControl_[Pick(everyControl_.size())];
            const QPoint pressed = open_.CentreOf(from);
            const QPoint released = open_.CentreOf(to);
            // What counts is the widget under each point, not the two names picked, since one
            // control may cover another. If both points hit the same widget, the press and release
            // make an ordinary click and the model has to follow it.
            const bool sameControl =
                open_.form().childAt(pressed) == open_.form().childAt(released);
            if (sameControl) {
                BeforeLeftClick(pressed);
            }
            QTest::mousePress(window, Qt::LeftButton, {}, pressed);
            QTest::mouseRelease(window, Qt::LeftButton, {}, released);
            if (sameControl) {
                AfterLeftClick();
            }
            return "press on " + from->objectName() + ", release on " + to->objectName();
        }
        if (kind < 80) { // anything at all, the buttons more often
            // Kinds 58 to 67 take any control, and 68 to 79 one of Command1 to Command4.
            QWidget* target = kind < 68
                                  ? everyControl_[Pick(everyControl_.size())]
                                  : open_.Find(qPrintable(QString("Command%1").arg(1 + Pick(4))));
            const QPoint point = open_.CentreOf(target);
            BeforeLeftClick(point);
            QTest::mouseClick(window, Qt::LeftButton, {}, point);
            AfterLeftClick();
            return "click on " + target->objectName();
        }
        if (kind < 92) { // a tick of the clock, when it runs
            if (open_.form().Timer1().IsRunning()) {
                // The signal is emitted by hand, so the storm need not wait for real time to pass.
                // A stopped clock gives no tick, and the event then does nothing.
                emit open_.form().Timer1().Tick();
            }
            return "tick";
        }
        // typing or pasting into a text box
        auto* box = open_.Find<QLineEdit>(qPrintable(QString("Text%1").arg(1 + Pick(3))));
        box->setFocus();
        // With the old text selected, whatever is typed or pasted replaces it instead of being
        // added to it.
        box->selectAll();
        if (Pick(8) == 0) {
            // More than the box holds: digits, or full-width digits that read as a number.
            const QChar character = Pick(2) ? QChar('7') : QChar(0xFF17);
            // The pasted text is 1 to 100 characters longer than the limit, and Broken then checks
            // that the box kept no more than it may hold.
            QGuiApplication::clipboard()->setText(
                QString(TextBoxMaxLength + 1 + Pick(100), character));
            QTest::keySequence(box, QKeySequence::Paste);
            return "pasting into " + box->objectName();
        }
        const QString typed = QString::fromUtf8(TypedTexts[Pick(std::size(TypedTexts))]);
        if (typed.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else if (typed.toLatin1() == typed.toUtf8()) {
            // The two encodings agree only for plain ASCII, which is what keyClicks can send as
            // key presses.
            QTest::keyClicks(box, typed);
        } else {
            // Full-width text arrives as an input method's committed string.
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(box, &commit);
        }
        return "typing into " + box->objectName();
    }

    // Every rule that must hold between events; returns the broken one, or nothing.
    QString Broken() const {
        const auto& game = open_.session.Game().Fields();
        if (game.MissCount < 0 || game.MissCount > MissLimit) {
            return QString("miss count %1").arg(game.MissCount);
        }
        if (!SwatchElements.contains(game.SelectedIndex)) {
            return QString("selection %1").arg(game.SelectedIndex);
        }
        // The first answer square sets the standard: the others must be shown or hidden along with
        // it. isHidden() reads the widget's own state and does not depend on whether the window is
        // on screen.
        const bool visible = !open_.form().AnswerSquare(0).isHidden();
        for (int cell = 0; cell < CellCount; ++cell) {
            const Colour colour = open_.form().Cell(cell).BackColor();
            if (!Allowed(colour, true)) {
                return QString("cell %1 holds %2").arg(cell).arg(colour, 8, 16, QChar('0'));
            }
            const Colour answer = open_.form().AnswerSquare(cell).BackColor();
            if (!Allowed(answer, false)) {
                return QString("answer square %1").arg(cell);
            }
            // Given cells and right placements alike hold their solution colour.
            if (problemSet_ && colour != BlankColor && colour != answer) {
                return QString("cell %1 holds %2, its answer %3")
                    .arg(cell)
                    .arg(colour, 8, 16, QChar('0'))
                    .arg(answer, 8, 16, QChar('0'));
            }
            if (open_.form().AnswerSquare(cell).isHidden() == visible) {
                return QString("answer square %1 out of step").arg(cell);
            }
        }
        for (TextBox box : {TextBox::Text1, TextBox::Text2, TextBox::Text3}) {
            if (open_.form().Box(box).text().size() > TextBoxMaxLength) {
                return open_.form().Box(box).objectName() + " holds more than its limit";
            }
        }
        const Colour selected = open_.form().Swatch(SelectedSwatchElement).BackColor();
        if (selected != colours::LightGrey && std::find(SwatchColours.begin(), SwatchColours.end(),
                                                        selected) == SwatchColours.end()) {
            return "selected swatch";
        }
        // Checked after every event, so a clock that starts or stops through an event that should
        // not affect it is noticed at once.
        if (open_.form().Timer1().IsRunning() != clockShouldRun_) {
            return clockShouldRun_ ? "the clock stopped" : "the clock runs";
        }
        if (judged_ && open_.Find<QLineEdit>("Text2")->text() != QString::number(game.MissCount)) {
            return "Text2 does not show the miss count";
        }
        return {};
    }

private:
    int Pick(std::size_t count) {
        // Both bounds of the distribution are inclusive, hence count - 1, and count must not be 0.
        // All random choices pass through here, so the seed fixes their order. The distribution's
        // algorithm is left to the standard library, so another library may turn the same seed
        // into other events.
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random_));
    }

    // What a left click at this point will run, as far as the rules below need to know.
    void BeforeLeftClick(QPoint point) {
        // childAt finds the control that will really receive the click, which may not be the one
        // picked. This has to run before the click, while Text1 still holds the number that
        // Command1 is about to read.
        QWidget* hit = open_.form().childAt(point);
        const QString name = hit != nullptr ? hit->objectName() : QString();
        judged_ = name.startsWith("Picture1(");
        if (name == "Command1") {
            const auto value = ReadNumber(open_.Find<QLineEdit>("Text1")->text().toStdString());
            // The range is tested before the cast, so the cast cannot overflow. A fraction fails
            // the last test: 2.5 becomes 2, which differs, and problemSet_ stays as it was.
            if (value && *value >= 1 && *value <= ProblemCount &&
                *value == static_cast<int>(*value)) {
                problemSet_ = true;
            }
            // This stands outside the check above: a click on Command1 is expected to start the
            // clock even when the number is refused.
            clockShouldRun_ = true;
        }
    }

    void AfterLeftClick() {
        if (!judged_) {
            return;
        }
        const auto& game = open_.session.Game().Fields();
        // The clock stops on the click that brings the misses up to the limit. If they were
        // already there before the click, this part changes nothing, so a clock started again by
        // Command1 is still expected to run.
        if ((missesBefore_ < MissLimit && game.MissCount == MissLimit) ||
            (game.BlankCount == 0 && Solved())) {
            clockShouldRun_ = false;
        }
    }

    bool Solved() const {
        for (int cell = 0; cell < CellCount; ++cell) {
            const Colour answer = open_.form().AnswerSquare(cell).BackColor();
            // Matching colours are not enough, because design colours could match before any
            // problem is set. The answer must also be one of the palette's colours.
            if (open_.form().Cell(cell).BackColor() != answer ||
                std::find(SwatchColours.begin(), SwatchColours.end(), answer) ==
                    SwatchColours.end()) {
                return false;
            }
        }
        return true;
    }

    // Palette colours are allowed at all times. Blank is allowed only in a cell and only once a
    // problem is set, while design colours are allowed only until then.
    bool Allowed(Colour colour, bool isCell) const {
        if (std::find(SwatchColours.begin(), SwatchColours.end(), colour) != SwatchColours.end()) {
            return true;
        }
        if (isCell && colour == BlankColor) {
            return problemSet_;
        }
        return !problemSet_ && designColours_.count(colour) > 0;
    }

    OpenWindow& open_;
    std::mt19937 random_;
    std::vector<QWidget*> everyControl_;
    std::set<Colour> designColours_;
    // Never goes back to false: once a problem has been set, the design colours may not return.
    bool problemSet_ = false;
    bool clockShouldRun_ = false;
    bool judged_ = false;
    std::int16_t missesBefore_ = 0;
};

class EventStormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void aHundredThousandRandomEvents() {
        const unsigned seed = qEnvironmentVariableIsSet("POLINETTA_STORM_SEED")
                                  ? qEnvironmentVariable("POLINETTA_STORM_SEED").toUInt()
                                  : 20261222u;
        const int events = qEnvironmentVariableIsSet("POLINETTA_STORM_EVENTS")
                               ? qEnvironmentVariableIntValue("POLINETTA_STORM_EVENTS")
                               : 100000;
        qInfo("storm seed %u, %d events", seed, events);
        // One window takes the whole storm, so each event meets the state left by all those before
        // it.
        OpenWindow open;
        Storm storm(open, seed);
        for (int event = 1; event <= events; ++event) {
            const QString what = storm.Step();
            const QString broken = storm.Broken();
            if (!broken.isEmpty()) {
                // The run stops at the first broken rule. The event number in the message is also
                // enough as the event count for a replay, since later events play no part. The
                // last two texts go in together, so a percent sign in one is not taken for a
                // placeholder.
                QFAIL(qPrintable(
                    QString("seed %1, event %2 (%3): %4").arg(seed).arg(event).arg(what, broken)));
            }
        }
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::EventStormTest)
#include "EventStormTest.moc"
