// The frame the window draws itself on Wayland: its geometry and least size, the client area as
// the desktop's frame leaves it, the buttons, the window menu and the resize band.
#include "frame/DrawnFrame.h"

#include "WindowFixture.h"
#include "frame/MoveResize.h"
#include "frame/TitleBar.h"

#include <QAccessible>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace polinetta::ui::testing {
namespace {

// What a window shows and does, to compare with and without the drawn frame.
struct Seen {
    QMap<QString, QRect> places; // every named widget's place in the window
    QStringList tabChain;        // the focus, Tab by Tab, from the first cell
    QImage client;               // the client area's pixels
};

// Opens a window with the given frame and records it in a fixed order: places first, then the Tab
// chain, then the pixels. Both frames go through the same steps, so any difference between two
// results comes from the frame.
Seen SeeWindow(WindowFrame frame) {
    OpenWindow open(frame);
    Seen seen;
    // Client coordinates start below the drawn bar, but at the window's top edge when the desktop
    // supplies the frame.
    const int top = frame == WindowFrame::Drawn ? TitleBar::Height : 0;
    for (QWidget* widget : open.form().findChildren<QWidget*>()) {
        // Descendants that are windows of their own, such as a popup menu, have no place inside
        // the form, and unnamed widgets could not be matched between the two runs.
        if (!widget->objectName().isEmpty() && widget->window() == &open.form()) {
            seen.places.insert(widget->objectName(),
                               QRect(widget->mapTo(&open.form(), QPoint(0, 0)), widget->size()));
        }
    }
    // The number of stops is fixed rather than ending when the focus comes back to its start, so
    // the order is recorded even where a name repeats. The caller checks that more than 50
    // different names turn up.
    for (int stop = 0; stop < 120; ++stop) {
        seen.tabChain.append(QApplication::focusWidget() != nullptr
                                 ? QApplication::focusWidget()->objectName()
                                 : QStringLiteral("(none)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Focus goes back to the first cell so that the grab does not depend on where the last Tab
    // stopped. A focus mark on another control would change the pixels.
    open.form().Cell(0).setFocus(Qt::OtherFocusReason);
    seen.client = open.form().grab(QRect(0, top, 545, 607)).toImage();
    return seen;
}

QStringList ActionTexts(const QMenu& menu, bool enabledOnly) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && (!enabledOnly || action->isEnabled())) {
            texts.append(action->text());
        }
    }
    return texts;
}

QAction* ActionNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    // qFatal ends the whole test program, so callers can use the returned action without a null
    // check.
    qFatal("the window menu has no %s", qPrintable(text));
}

class DrawnFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void geometry() {
        OpenWindow open(WindowFrame::Drawn);
        QCOMPARE(open.form().size(), QSize(545, 644));
        DrawnFrame* frame = open.session.Frame();
        QVERIFY(frame != nullptr);
        TitleBar& bar = frame->Bar();
        QCOMPARE(bar.geometry(), QRect(0, 0, 545, TitleBar::Height));
        QCOMPARE(bar.CloseButton().geometry().right(), 544);
        QVERIFY(OpenWindow().session.Frame() == nullptr);
    }

    // Below the bar the window is, control for control and pixel for pixel, the window that a
    // desktop's frame holds, and Tab goes round the same controls.
    void clientAreaAsUnderADesktopFrame() {
        const Seen system = SeeWindow(WindowFrame::System);
        const Seen drawn = SeeWindow(WindowFrame::Drawn);
        // Two equal chains would prove little if the focus had hardly moved, so this first makes
        // sure the walk reached more than 50 names.
        QVERIFY(QSet<QString>(system.tabChain.cbegin(), system.tabChain.cend()).size() > 50);
        QCOMPARE(drawn.tabChain, system.tabChain);
        // Only the names seen under the desktop's frame are looked up, so extra widgets of the
        // drawn frame do not count as differences. A name absent from the drawn window gives a
        // default QRect, which does not match a real place.
        for (auto place = system.places.cbegin(); place != system.places.cend(); ++place) {
            QCOMPARE(drawn.places.value(place.key()),
                     place.value().translated(0, TitleBar::Height));
        }
        QCOMPARE(drawn.client.size(), QSize(545, 607));
        QCOMPARE(drawn.client, system.client);
    }

    void buttonsTakeNoFocusAndHaveNames() {
        OpenWindow open(WindowFrame::Drawn);
        TitleBar& bar = open.session.Frame()->Bar();
        const QList<TitleButton*> buttons = {&bar.MenuButton(), &bar.MinimiseButton(),
                                             &bar.MaximiseButton(), &bar.CloseButton()};
        QStringList names;
        for (TitleButton* button : buttons) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(access->role(), QAccessible::Button);
            names.append(access->text(QAccessible::Name));
        }
        QCOMPARE(names, QStringList({"ウィンドウ メニュー", "最小化", "最大化", "閉じる"}));
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    }

    // However far a corner is dragged in, the window stays its outer size, the title bar and its
    // buttons whole; the compositor is told the least size through the QWindow.
    void leastSize() {
        OpenWindow open(WindowFrame::Drawn);
        QCOMPARE(open.window()->minimumSize(), QSize(545, 644));
        open.form().resize(545 - 370, 644 - 400);
        QCOMPARE(open.form().size(), QSize(545, 644));
        const TitleBar& bar = open.session.Frame()->Bar();
        QCOMPARE(bar.MinimiseButton().x(), 545 - 3 * bar.CloseButton().width());
        QVERIFY(bar.MenuButton().geometry().right() < bar.MinimiseButton().x());
    }

    void maximiseAndRestore() {
        OpenWindow open(WindowFrame::Drawn);
        TitleBar& bar = open.session.Frame()->Bar();
        const QPoint cell = open.form().Cell(0).pos();
        QTest::mouseClick(&bar.MaximiseButton(), Qt::LeftButton);
        QTRY_VERIFY(open.form().isMaximized());
        QTRY_COMPARE(bar.width(), open.form().width());
        QCOMPARE(bar.CloseButton().geometry().right(), open.form().width() - 1);
        QCOMPARE(bar.MaximiseButton().accessibleName(), QStringLiteral("元のサイズに戻す"));
        QCOMPARE(open.form().Cell(0).pos(), cell);
        QTest::mouseClick(&bar.MaximiseButton(), Qt::LeftButton);
        QTRY_VERIFY(!open.form().isMaximized());
        QTRY_COMPARE(open.form().size(), QSize(545, 644));
        QCOMPARE(bar.MaximiseButton().accessibleName(), QStringLiteral("最大化"));
        // A double-click on the bar, beside the title, does the same.
        const QPoint onBar(bar.MenuButton().width() + 10, TitleBar::Height / 2);
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, onBar);
        QTRY_VERIFY(open.form().isMaximized());
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, onBar);
        QTRY_VERIFY(!open.form().isMaximized());
    }

    void minimiseAndClose() {
        OpenWindow open(WindowFrame::Drawn);
        TitleBar& bar = open.session.Frame()->Bar();
        QTest::mouseClick(&bar.MinimiseButton(), Qt::LeftButton);
        QTRY_VERIFY(open.form().isMinimized());
        open.form().showNormal();
        QTRY_VERIFY(!open.form().isMinimized());
        QTest::mouseClick(&bar.CloseButton(), Qt::LeftButton);
        QTRY_VERIFY(!open.form().isVisible());
    }

    // The icon and a right-click on the bar open the window menu; only the items that can act
    // in the window's state are enabled, and each does what it says.
    void windowMenu() {
        OpenWindow open(WindowFrame::Drawn);
        TitleBar& bar = open.session.Frame()->Bar();
        QMenu& menu = bar.WindowMenu();
        QCOMPARE(ActionTexts(menu, false),
                 QStringList({"元のサイズに戻す(&R)", "移動(&M)", "サイズ変更(&S)", "最小化(&N)",
                              "最大化(&X)", "閉じる(&C)"}));
        QTest::mousePress(&bar.MenuButton(), Qt::LeftButton);
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(ActionTexts(menu, true), QStringList({"移動(&M)", "サイズ変更(&S)", "最小化(&N)",
                                                       "最大化(&X)", "閉じる(&C)"}));
        ActionNamed(menu, "最大化(&X)")->trigger();
        menu.hide();
        QTRY_VERIFY(open.form().isMaximized());
        QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(bar.width() / 2, 10));
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(ActionTexts(menu, true),
                 QStringList({"元のサイズに戻す(&R)", "最小化(&N)", "閉じる(&C)"}));
        ActionNamed(menu, "元のサイズに戻す(&R)")->trigger();
        menu.hide();
        QTRY_VERIFY(!open.form().isMaximized());
        ActionNamed(menu, "閉じる(&C)")->trigger();
        QTRY_VERIFY(!open.form().isVisible());
    }

    // A compositor moves or resizes only from a held press: the menu's move and size wait for
    // the next press in the window, which then reaches no control; Escape gives up instead.
    void moveAndSizeTakeTheNextPress() {
        OpenWindow open(WindowFrame::Drawn);
        QMenu& menu = open.session.Frame()->Bar().WindowMenu();
        QPushButton& button = open.form().Button(1);
        QSignalSpy clicks(&button, &QPushButton::clicked);
        const QPoint onButton = open.CentreOf(&button);
        ActionNamed(menu, "移動(&M)")->trigger();
        QCOMPARE(open.window()->cursor().shape(), Qt::SizeAllCursor);
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(open.window()->cursor().shape(), button.cursor().shape());
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.count(), 1);
        ActionNamed(menu, "サイズ変更(&S)")->trigger();
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.count(), 1);
        ActionNamed(menu, "サイズ変更(&S)")->trigger();
        QTest::keyClick(open.window(), Qt::Key_Escape);
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.count(), 2);
    }

    void resizeBand_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        // Plain ints let the edges be combined with | and kept in an int column, where 0 stands
        // for no edge.
        const int left = Qt::LeftEdge, right = Qt::RightEdge, top = Qt::TopEdge,
                  bottom = Qt::BottomEdge;
        QTest::newRow("top-left corner") << QPoint(0, 0) << (top | left);
        QTest::newRow("bottom-right corner") << QPoint(544, 643) << (bottom | right);
        // The close button reaches the window's right edge, so this point lies over it. The band
        // is worked out from size and position alone and takes precedence there.
        QTest::newRow("top-right, in the close button") << QPoint(541, 3) << (top | right);
        QTest::newRow("bottom-left") << QPoint(2, 641) << (bottom | left);
        QTest::newRow("left, band's last pixel") << QPoint(ResizeBand - 1, 300) << left;
        QTest::newRow("left, just inside") << QPoint(ResizeBand, 300) << 0;
        // Columns run from 0 to 544, so the right band covers 545 - ResizeBand to 544, exactly
        // ResizeBand columns. The row below tests the column just before it.
        QTest::newRow("right, band's first pixel") << QPoint(545 - ResizeBand, 300) << right;
        QTest::newRow("right, just inside") << QPoint(544 - ResizeBand, 300) << 0;
        QTest::newRow("top") << QPoint(272, 1) << top;
        QTest::newRow("bottom") << QPoint(272, 644 - ResizeBand) << bottom;
        QTest::newRow("the middle") << QPoint(272, 322) << 0;
    }
    void resizeBand() {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        // EdgesAt needs only a size and a point, so no window is opened here.
        QCOMPARE(int(EdgesAt(QSize(545, 644), point)), edges);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::DrawnFrameTest)
#include "DrawnFrameTest.moc"
