// What a screen reader finds: names, roles and press actions, and a problem played through them.
#include "ProblemBank.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>

namespace polinetta::ui::testing {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (interface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    }
    return interface;
}

void PressThroughAccessibility(QWidget* widget) {
    QAccessibleActionInterface* actions = Accessible(widget)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void namesAndRoles() {
        OpenWindow open;
        struct Case {
            const char* name;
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
            {"Command1", -1, QAccessible::Button, "問題セット"},
            {"Command2", -1, QAccessible::Button, "解答を見る"},
            {"Command3", -1, QAccessible::Button, "問題番号を1つ上げる"},
            {"Command4", -1, QAccessible::Button, "問題番号を1つ下げる"},
            {"Label4", -1, QAccessible::StaticText, "お手つき回数　　　　回"},
            {"Label9", -1, QAccessible::StaticText, "ポリネッタ"},
        };
        for (const Case& c : cases) {
            QAccessibleInterface* interface = Accessible(open.Find(c.name, c.index));
            QCOMPARE(interface->role(), c.role);
            QCOMPARE(interface->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
        }
        // Every control has a name.
        for (QWidget* widget : open.form().findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) {
                continue;
            }
            QVERIFY2(!Accessible(widget)->text(QAccessible::Name).isEmpty() ||
                         widget->objectName() == "Label3",
                     qPrintable(widget->objectName()));
        }
        // Bars, answer squares and the picture have no action.
        QVERIFY(Accessible(open.Find("Picture12", 0))->actionInterface() == nullptr ||
                Accessible(open.Find("Picture12", 0))->actionInterface()->actionNames().isEmpty());
    }

    void namesFollowWhatTheLogicWrites() {
        OpenWindow open;
        open.session.Game().SetProblem();
        QCOMPARE(Accessible(open.Find("Picture1", 0))->text(QAccessible::Name),
                 QString::fromUtf8("1行1列：空き"));
        QCOMPARE(Accessible(open.Find("Picture1", 1))->text(QAccessible::Name),
                 QString::fromUtf8("1行2列：青"));
        QCOMPARE(Accessible(open.Find("Picture3", 0))->text(QAccessible::Name),
                 QString::fromUtf8("1行1列の答え：水色"));
        PressThroughAccessibility(open.Find("Picture2", 4));
        QCOMPARE(Accessible(open.Find("Picture2", 9))->text(QAccessible::Name),
                 QString::fromUtf8("選択色：水色"));
        PressThroughAccessibility(open.Find("Picture1", 0));
        QCOMPARE(Accessible(open.Find("Picture1", 0))->text(QAccessible::Name),
                 QString::fromUtf8("1行1列：水色"));
        QCOMPARE(open.beeper.beeps, 0);
    }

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
        QTRY_COMPARE(open.Find<QLineEdit>("Text1")->text(), QString("2"));
        PressThroughAccessibility(open.Find("Command1"));
        QTRY_COMPARE(open.form().Timer1().Interval(), 1000);
        const auto problem = ProblemBank::Find(2);
        for (int cell = 0; cell < 25; ++cell) {
            if (problem->GivenGrid[cell] != 0) {
                continue;
            }
            PressThroughAccessibility(open.Find("Picture2", problem->SolutionGrid[cell] - 1));
            PressThroughAccessibility(open.Find("Picture1", cell));
        }
        const QString message = Accessible(open.Find("Label3"))->text(QAccessible::Name);
        QVERIFY2(message.startsWith(QString::fromUtf8("正解です。時間は")), qPrintable(message));
        QCOMPARE(open.beeper.beeps, 1);
        QCOMPARE(open.session.Game().Fields().MissCount, 0);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::AccessibilityTest)
#include "AccessibilityTest.moc"
