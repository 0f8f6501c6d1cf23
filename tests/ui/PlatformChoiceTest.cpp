// The platforms Qt is told to try, and whether it starts on Wayland, for the environments a
// desktop gives.
#include "platform/DisplayCheck.h"

#include <QTest>
#include <cstdlib>

namespace polinetta::ui::testing {
namespace {

// Each variable set as given, or unset where null.
void SetEnvironment(const QByteArray& platform, const QByteArray& display,
                    const QByteArray& wayland, const QByteArray& session) {
    // Null and empty differ: a null array removes the variable, while an empty but non-null one
    // would set it to an empty value.
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isNull()) {
            unsetenv(name);
        } else {
            // The 1 lets setenv replace a value left by an earlier row.
            setenv(name, value.constData(), 1);
        }
    };
    set("QT_QPA_PLATFORM", platform);
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", wayland);
    set("XDG_SESSION_TYPE", session);
}

// Default-constructed, hence null, which is what SetEnvironment tests for.
const QByteArray Unset;

// Each row gives all four variables, so no row depends on the one before it.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void platforms_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<bool>("waylandFirst");
        QTest::newRow("X11 desktop")
            << Unset << QByteArray(":0") << Unset << QByteArray("x11") << "" << false;
        // With both displays on offer, xcb is expected ahead of wayland, so Wayland isn't first.
        QTest::newRow("GNOME on Wayland, XWayland offered")
            << Unset << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
            << "xcb;wayland" << false;
        // The session type alone is enough to expect the same list as above.
        QTest::newRow("a Wayland session type without its variable")
            << Unset << QByteArray(":0") << Unset << QByteArray("wayland") << "xcb;wayland"
            << false;
        // With no DISPLAY there is no X server to prefer, and Wayland is expected first.
        QTest::newRow("Wayland without XWayland")
            << Unset << Unset << QByteArray("wayland-0") << QByteArray("wayland") << "" << true;
        // The same desktop as the GNOME row, but QT_QPA_PLATFORM is set, and the user's choice
        // turns the answer to Wayland.
        QTest::newRow("the user's wayland")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << "" << true;
        // The first entry of the list decides, though xcb is named too.
        QTest::newRow("the user's list, Wayland first")
            << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << "" << true;
        QTest::newRow("the user's xcb")
            << QByteArray("xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << "" << false;
        QTest::newRow("the user's offscreen")
            << QByteArray("offscreen") << Unset << Unset << Unset << "" << false;
    }
    void platforms() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        // Must come before the two calls below: they take no arguments, so a row reaches them only
        // through the environment.
        SetEnvironment(platform, display, wayland, session);
        QTEST(QString::fromLatin1(PreferredPlatforms()), "preferred");
        QTEST(WaylandFirst(), "waylandFirst");
    }
    // The tests' own platform again, for whatever runs after.
    void cleanupTestCase() { SetEnvironment("offscreen", Unset, Unset, Unset); }
};

} // namespace
} // namespace polinetta::ui::testing

// The application object is built before the first slot runs, so the rows' changes to
// QT_QPA_PLATFORM don't alter the platform this process already uses.
QTEST_MAIN(polinetta::ui::testing::PlatformChoiceTest)
#include "PlatformChoiceTest.moc"
