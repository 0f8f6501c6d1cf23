// What a screen reader finds: names, roles and press actions, and a problem played through them.
#include "access/Accessibility.h"

#include "ClockText.h"
#include "DesignValues.h"
#include "ProblemBank.h"
#include "RowCompare.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace polinetta::ui::testing {
namespace {

// A missing interface ends the run through qFatal, so callers can use the result without a null
// check. The interface belongs to Qt and is not deleted here.
QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (interface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    }
    return interface;
}

// Presses a control the way assistive software does, through its press action and with no mouse
// event from the test. QVERIFY returns from this helper alone: a failure is recorded, and the
// calling test goes on to its next line.
void PressThroughAccessibility(QWidget* widget) {
    QAccessibleActionInterface* actions = Accessible(widget)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// What a screen reader is told: the name each notification has when it is told as shown, with
// the state it then reads.
class HeardAnnouncements final {
public:
    // The form must have an Announcer child, since the result of findChild is dereferenced at
    // once. The function handed over captures this object, so the object must keep its address,
    // and nothing may be announced after it is gone.
    explicit HeardAnnouncements(Form1& form) : announcer_(*form.findChild<Announcer*>()) {
        announcer_.TellThrough([this](QAccessibleEvent& event) {
            // Only the announcer's own show event counts as an announcement. Events of other
            // objects, and other events of the announcer, leave no entry.
            if (event.object() == &announcer_ && event.type() == QAccessible::ObjectShow) {
                // Role, state and name are read while the event is being told, because a later
                // announcement may replace them. A wrong role or an invisible state is kept as a
                // text in brackets, so that the comparison with the expected words fails and shows
                // why.
                QAccessibleInterface* interface = Accessible(&announcer_);
                heard_ << (interface->role() != QAccessible::Notification
                               ? QStringLiteral("(not a notification)")
                           : interface->state().invisible ? QStringLiteral("(not showing)")
                                                          : interface->text(QAccessible::Name));
            }
        });
    }

    // The announcements so far, emptied.
    QStringList Take() { return std::exchange(heard_, {}); }
    // Whether the widget ever showed: a child widget that shows costs a round trip to the X
    // server, on every click.
    bool WidgetShown() const { return !announcer_.isHidden(); }

private:
    // Owned by the form, which must outlive this object.
    Announcer& announcer_;
    // One entry for each announcement, in the order told, so the size of the list counts them.
    QStringList heard_;
};

// Qt Test runs the private slots one by one. Each test opens a window of its own, so that no
// board, chosen colour or miss count passes from one test to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    // Checks the window as it opens, before any problem is set: the board and the answers then
    // show colours, which is why their names here hold colours as well as places.
    void namesAndRoles() {
        OpenWindow open;
        struct Case {
            const char* name;
            // -1 stands for a control that is found by its name alone. For the squares the index
            // gives the place, five to a row: 7 is row 7 / 5 + 1 = 2 and column 7 % 5 + 1 = 3, and
            // 12 is row 3, column 3.
            int index;
            QAccessible::Role role;
            const char* accessibleName;
        };
        const Case cases[] = {
            {"Picture1", 0, QAccessible::Button, "1行1列：薄緑"},
            {"Picture1", 1, QAccessible::Button, "1行2列：地の色"},
            {"Picture1", 12, QAccessible::Button, "3行3列：ピンク"},
            {"Picture3", 7, QAccessible::Graphic, "2行3列の答え：薄いピンク"},
            {"Picture2", 0, QAccessible::Button, "色：赤"},
            {"Picture2", 1, QAccessible::Button, "色：青"},
            {"Picture2", 2, QAccessible::Button, "色：黄"},
            {"Picture2", 3, QAccessible::Button, "色：緑"},
            {"Picture2", 4, QAccessible::Button, "色：水色"},
            {"Picture2", 9, QAccessible::Button, "選択色：未選択"},
            {"Picture4", -1, QAccessible::Graphic, "ポリネッタの絵"},
            {"Picture5", 0, QAccessible::Graphic, "盤の枠"},
            {"Picture7", 3, QAccessible::Graphic, "中央の＋の囲み"},
            {"Picture10", 1, QAccessible::Graphic, "対角線の印"},
            {"Picture14", 5, QAccessible::Graphic, "マスの区切り"},
            {"Text1", -1, QAccessible::EditableText, "問題番号"},
            {"Text2", -1, QAccessible::EditableText, "お手つき回数"},
            {"Text3", -1, QAccessible::EditableText, "時間"},
            {"Command3", -1, QAccessible::Button, "問題番号を1つ上げる"},
            {"Command4", -1, QAccessible::Button, "問題番号を1つ下げる"},
        };
        for (const Case& c : cases) {
            QAccessibleInterface* interface = Accessible(open.Find(c.name, c.index));
            const QString row = ControlName(c.name, c.index);
            COMPARE_ROW(row, interface->role(), c.role);
            COMPARE_ROW(row, interface->text(QAccessible::Name),
                        QString::fromUtf8(c.accessibleName));
        }
        // A caption in words names its control, so that what is heard is what the screen shows.
        for (QPushButton* button : open.form().findChildren<QPushButton*>()) {
            const QString caption = button->text();
            // Kana and kanji are letters to QChar as well, so Japanese captions count as words. A
            // caption of signs or digits alone is passed over, as it need not be the name that is
            // heard.
            if (std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); })) {
                COMPARE_ROW(button->objectName(), Accessible(button)->role(), QAccessible::Button);
                COMPARE_ROW(button->objectName(), Accessible(button)->text(QAccessible::Name),
                            caption);
            }
        }
        for (QLabel* label : open.form().findChildren<QLabel*>()) {
            COMPARE_ROW(label->objectName(), Accessible(label)->role(), QAccessible::StaticText);
            COMPARE_ROW(label->objectName(), Accessible(label)->text(QAccessible::Name),
                        label->text());
        }
        // The descriptions that state the game's numbers.
        COMPARE_ROW("Text1", Accessible(open.Find("Text1"))->text(QAccessible::Description),
                    QString::fromUtf8("1から10までの問題番号"));
        COMPARE_ROW("Text2", Accessible(open.Find("Text2"))->text(QAccessible::Description),
                    QString::fromUtf8("間違えた回数。10回でやり直し"));
        // Every control has a name.
        for (QWidget* widget : open.form().findChildren<QWidget*>()) {
            // Widgets without an object name, and those whose name starts with qt_, are inner
            // parts of Qt's own controls, and the window gives them no names.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) {
                continue;
            }
            // Label3 alone may be nameless. A label's name is its text, as checked above, and this
            // one carries the result message, so it can be empty while there is nothing to tell.
            QVERIFY2(!Accessible(widget)->text(QAccessible::Name).isEmpty() ||
                         widget->objectName() == "Label3",
                     qPrintable(widget->objectName()));
        }
        // Bars, answer squares and the picture have no action.
        QVERIFY(Accessible(open.Find("Picture12", 0))->actionInterface() == nullptr ||
                Accessible(open.Find("Picture12", 0))->actionInterface()->actionNames().isEmpty());
    }

    // No widget is skipped here, Qt's inner ones included. An empty description passes; one of
    // digits or signs alone, with no letter, fails.
    void theWindowIsAFrameAndDescriptionsAreWords() {
        OpenWindow open;
        QCOMPARE(Accessible(&open.form())->role(), QAccessible::Window);
        for (QWidget* widget : open.form().findChildren<QWidget*>()) {
            const QString description = Accessible(widget)->text(QAccessible::Description);
            const bool words = std::any_of(description.begin(), description.end(),
                                           [](QChar character) { return character.isLetter(); });
            QVERIFY2(description.isEmpty() || words, qPrintable(widget->objectName()));
        }
    }

    // The steps build on each other: setting the problem empties the first cell and hides the
    // answers, and the later presses fill that same cell. Names are read afresh after each change,
    // so a name left over from the state before would fail.
    void namesFollowWhatTheLogicWrites() {
        OpenWindow open;
        open.session.Game().SetProblem();
        COMPARE_ROW(ControlName("Picture1", 0),
                    Accessible(open.Find("Picture1", 0))->text(QAccessible::Name),
                    QString::fromUtf8("1行1列：空き"));
        COMPARE_ROW(ControlName("Picture1", 1),
                    Accessible(open.Find("Picture1", 1))->text(QAccessible::Name),
                    QString::fromUtf8("1行2列：青"));
        // Hidden answers give their place only; shown, their colour.
        for (int cell = 0; cell < 25; ++cell) {
            // The first arg fills %1 and the second %2, so the row comes before the column: cell
            // 24 gives row 5, column 5.
            COMPARE_ROW(ControlName("Picture3", cell),
                        Accessible(open.Find("Picture3", cell))->text(QAccessible::Name),
                        QString::fromUtf8("%1行%2列の答え").arg(cell / 5 + 1).arg(cell % 5 + 1));
        }
        open.session.Game().ToggleAnswer();
        COMPARE_ROW(ControlName("Picture3", 0),
                    Accessible(open.Find("Picture3", 0))->text(QAccessible::Name),
                    QString::fromUtf8("1行1列の答え：水色"));
        // Hiding again must take the colour out of the name, or a listener would still be told the
        // answer.
        open.session.Game().ToggleAnswer();
        COMPARE_ROW(ControlName("Picture3", 0),
                    Accessible(open.Find("Picture3", 0))->text(QAccessible::Name),
                    QString::fromUtf8("1行1列の答え"));
        // The colour has to be chosen before the cell is pressed, because the cell takes the
        // chosen colour. Swatch 4 is the light blue that the answer for the first cell named
        // above, so the press is a right one and the beep count at the end stays 0.
        PressThroughAccessibility(open.Find("Picture2", 4));
        COMPARE_ROW(ControlName("Picture2", 9),
                    Accessible(open.Find("Picture2", 9))->text(QAccessible::Name),
                    QString::fromUtf8("選択色：水色"));
        PressThroughAccessibility(open.Find("Picture1", 0));
        COMPARE_ROW(ControlName("Picture1", 0),
                    Accessible(open.Find("Picture1", 0))->text(QAccessible::Name),
                    QString::fromUtf8("1行1列：水色"));
        QCOMPARE(open.beeper.beeps, 0);
    }

    // Each player action is told in one announcement, when it happens; the clock is not.
    void eachActionIsAnnouncedOnce() {
        OpenWindow open;
        // Made after the window has opened, so that the list holds only what the steps below
        // cause.
        HeardAnnouncements heard(open.form());
        const auto problem = ProblemBank::Find(1);
        // After the loop these hold the last blank and the last given cell. A 0 in GivenGrid marks
        // a blank, and the problem must have cells of both kinds, or an index stays at -1.
        int blank = -1;
        int given = -1;
        for (int cell = 0; cell < 25; ++cell) {
            (problem->GivenGrid[cell] == 0 ? blank : given) = cell;
        }
        // SolutionGrid counts colours from 1 and the swatches count from 0: a solution of 5 is
        // swatch 4.
        const auto swatchFor = [&](int cell) { return problem->SolutionGrid[cell] - 1; };
        // Returns an action for the step table, which runs it later. It uses click(), which acts
        // before it returns; a press through the accessibility interface would click a moment
        // later, after the step's announcements had been taken.
        const auto button = [&](int number) {
            return [&open, number] { open.form().Button(number).click(); };
        };
        const auto press = [&](const char* name, int index) {
            return [&open, name, index] { PressThroughAccessibility(open.Find(name, index)); };
        };
        // A press on a given cell counts as a miss even with a colour chosen, and it leaves the
        // board unchanged, so it can be repeated.
        const auto misses = [&](int count) {
            return [&open, given, count] {
                for (int miss = 0; miss < count; ++miss) {
                    PressThroughAccessibility(open.Find("Picture1", given));
                }
            };
        };
        const QString blankCellFilled = CellName(blank, Design.swatches[swatchFor(blank)].colour);
        struct Step {
            const char* what;
            std::function<void()> action;
            QStringList heard;
        };
        // The order matters, since all steps share one game. The misses add up as 1 + 8 + 1 = 10,
        // after which a press tells nothing until the problem is set again. Stepping up and then
        // down returns to problem 1 before that. The first setting also tells that the answers are
        // hidden, because they were showing; at the second they are hidden already, so only the
        // limit is told.
        const Step steps[] = {
            {"set problem 1",
             button(1),
             {QString::fromUtf8("お手つきは１０回までです。解答を非表示。")}},
            {"a clock tick", [&open] { emit open.form().Timer1().Tick(); }, {}},
            {"step up", button(3), {QString::fromUtf8("第2問。")}},
            {"step down", button(4), {QString::fromUtf8("第1問。")}},
            {"choose a colour",
             press("Picture2", swatchFor(blank)),
             {SwatchName(9, Design.swatches[swatchFor(blank)].colour) + QString::fromUtf8("。")}},
            {"fill a blank cell", press("Picture1", blank), {blankCellFilled + "。"}},
            {"a miss", misses(1), {QString::fromUtf8("お手つき 1回。")}},
            {"show the answers", button(2), {QString::fromUtf8("解答を表示。")}},
            {"hide them", button(2), {QString::fromUtf8("解答を非表示。")}},
            {"eight misses more",
             misses(8),
             {QString::fromUtf8("お手つき 2回。"), QString::fromUtf8("お手つき 3回。"),
              QString::fromUtf8("お手つき 4回。"), QString::fromUtf8("お手つき 5回。"),
              QString::fromUtf8("お手つき 6回。"), QString::fromUtf8("お手つき 7回。"),
              QString::fromUtf8("お手つき 8回。"), QString::fromUtf8("お手つき 9回。")}},
            {"the tenth",
             misses(1),
             {QString::fromUtf8("お手つき 10回。お手つきを１０回したのでやり直しです。")}},
            {"a click after ten misses", misses(1), {}},
            {"set again, a new count",
             button(1),
             {QString::fromUtf8("お手つきは１０回までです。")}},
        };
        for (const Step& step : steps) {
            step.action();
            // Emptied after every step, so each list holds one step's announcements. An extra one
            // fails just as a missing one does, and the clock tick must give an empty list.
            const QStringList told = heard.Take();
            QVERIFY2(
                told == step.heard,
                qPrintable(
                    QString("%1: heard %2").arg(QString::fromUtf8(step.what), told.join(" | "))));
        }
        // The board completed: the last cell and the success message in one announcement.
        int last = -1;
        // Each blank cell takes two presses, a swatch and then the cell, and each press must give
        // exactly one announcement. With 10 blanks that would be 20, the success message being
        // joined to the last one and not counted apart.
        int presses = 0;
        for (int cell = 0; cell < 25; ++cell) {
            if (problem->GivenGrid[cell] != 0) {
                continue;
            }
            PressThroughAccessibility(open.Find("Picture2", swatchFor(cell)));
            PressThroughAccessibility(open.Find("Picture1", cell));
            presses += 2;
            last = cell;
        }
        QWidget* focused = open.form().focusWidget();
        const QStringList told = heard.Take();
        QCOMPARE(told.size(), presses);
        // The time played differs from run to run, so the expected text is built from the game's
        // own elapsed seconds, in the form the clock text uses.
        const QString success =
            CellName(last, Design.swatches[swatchFor(last)].colour) + QString::fromUtf8("。") +
            QString::fromUtf8("正解です。時間は") +
            QString::fromStdString(RenderElapsedText(open.session.Game().Fields().ElapsedSeconds)) +
            QString::fromUtf8("でした。");
        QCOMPARE(told.last(), success);
        QCOMPARE(open.form().focusWidget(), focused);
        QVERIFY(!heard.WidgetShown());
    }

    // Both signals are recorded in one list, so their order is tested as well as their number. The
    // chosen index then shows that the press reached the game.
    void aSwatchPressIsTheDownThenTheClick() {
        OpenWindow open;
        auto* swatch = open.Find<Panel>("Picture2", 2);
        QStringList order;
        connect(swatch, &Panel::MouseDown, this, [&order] { order << "down"; });
        connect(swatch, &Panel::Clicked, this, [&order] { order << "click"; });
        PressThroughAccessibility(swatch);
        QCOMPARE(order, QStringList({"down", "click"}));
        QCOMPARE(open.session.Game().Fields().SelectedIndex, 2);
    }

    void aWholeProblemPlayedThroughTheAccessibilityInterface() {
        OpenWindow open;
        // Qt's buttons animate a pressed look first and click a moment later.
        PressThroughAccessibility(open.Find("Command3"));
        // The number must have changed before Command1 is pressed, or problem 1 would be set while
        // the loop below plays the solution of problem 2.
        QTRY_COMPARE(open.Find<QLineEdit>("Text1")->text(), QString("2"));
        PressThroughAccessibility(open.Find("Command1"));
        // The clock's interval of 1000 shows that the delayed click has set the problem. Cells
        // pressed earlier would meet the old board.
        QTRY_COMPARE(open.form().Timer1().Interval(), 1000);
        const auto problem = ProblemBank::Find(2);
        for (int cell = 0; cell < 25; ++cell) {
            if (problem->GivenGrid[cell] != 0) {
                continue;
            }
            // Swatches and cells are panels, whose press acts at once, so no waiting is needed
            // between the colour and the cell.
            PressThroughAccessibility(open.Find("Picture2", problem->SolutionGrid[cell] - 1));
            PressThroughAccessibility(open.Find("Picture1", cell));
        }
        const QString message = Accessible(open.Find("Label3"))->text(QAccessible::Name);
        QVERIFY2(message.startsWith(QString::fromUtf8("正解です。時間は")), qPrintable(message));
        // The one beep comes with the completed board; a wrong press on the way would show in the
        // miss count.
        QCOMPARE(open.beeper.beeps, 1);
        QCOMPARE(open.session.Game().Fields().MissCount, 0);
    }
};

} // namespace
} // namespace polinetta::ui::testing

// Defines the main function that runs the slots. The moc file comes after the class because it
// holds the meta-object code for a Q_OBJECT class declared in a source file and needs the full
// declaration.
QTEST_MAIN(polinetta::ui::testing::AccessibilityTest)
#include "AccessibilityTest.moc"
