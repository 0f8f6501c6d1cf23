// The platforms Qt is told to try for the environments a desktop gives, who draws the frame on
// the platform Qt then starts, the line said when none starts, and the runtime folder where the
// session names none.
#include "platform/DisplayCheck.h"
#include "platform/FrameChoice.h"
#include "platform/RuntimeFolder.h"

#include <QTest>
#include <cerrno>
#include <cstring>

namespace polinetta::ui::testing {
namespace {

// The environment of a row: each variable as given, or unset where null. The test reads no
// variable of its own process, which Qt Test's watchdog thread reads meanwhile.
PlatformEnvironment EnvironmentOf(const QByteArray& platform, const QByteArray& display,
                                  const QByteArray& wayland, const QByteArray& session) {
    // Null and empty both count as unset here, since isEmpty() is true for either. The session
    // must be exactly "wayland"; "x11" or nothing gives false.
    return {.platformChosen = !platform.isEmpty(),
            .xDisplay = !display.isEmpty(),
            .waylandDisplay = !wayland.isEmpty(),
            .waylandSession = session == "wayland"};
}

const QByteArray Unset;

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so a failure names its row and the other rows still run.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // The first four columns make the environment, xAnswers is what the probe of the X display
    // reports, and preferred is the platform list expected, empty where none is to be named.
    void platforms_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<QString>("preferred");
        QTest::newRow("X11 desktop")
            << Unset << QByteArray(":0") << Unset << QByteArray("x11") << true << "";
        QTest::newRow("GNOME on Wayland, XWayland offered")
            << Unset << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << true
            << "xcb;wayland";
        // The same environment as the row above; only the probe's answer differs, and it alone
        // takes xcb out of the list.
        QTest::newRow("GNOME on Wayland, XWayland refuses")
            << Unset << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
            << false << "wayland";
        QTest::newRow("a Wayland session type without its variable")
            << Unset << QByteArray(":0") << Unset << QByteArray("wayland") << true << "xcb;wayland";
        // The probe would say yes, yet no list is expected: without an X display named there is
        // nothing for its answer to decide.
        QTest::newRow("Wayland without XWayland")
            << Unset << Unset << QByteArray("wayland-0") << QByteArray("wayland") << true << "";
        // But for the platform variable this is the environment that gives "xcb;wayland" above; a
        // platform already chosen leaves the list empty.
        QTest::newRow("the user's wayland")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << true << "";
        QTest::newRow("the user's list, Wayland first")
            << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << true << "";
        QTest::newRow("the user's xcb")
            << QByteArray("xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << true << "";
        QTest::newRow("the user's offscreen")
            << QByteArray("offscreen") << Unset << Unset << Unset << true << "";
    }
    void platforms() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(bool, xAnswers);
        // The unary plus below turns each captureless lambda into a plain function pointer, so
        // both arms of the conditional have one type.
        const auto answering = [] { return true; };
        const auto refusing = [] { return false; };
        QTEST(QString::fromLatin1(
                  PreferredPlatforms(EnvironmentOf(platform, display, wayland, session),
                                     xAnswers ? +answering : +refusing)),
              "preferred");
    }

    // Each row: what the environment says before Qt starts, whether Qt's Wayland frame is turned
    // off for it, the platform Qt then started and the compositor's answer there, and the frame.
    void frames_data() {
        // Two decisions are tested in turn. The first four columns lead to qtFrameOff, settled
        // before Qt starts; that, onWayland and compositor then lead to frame. An empty platforms
        // means that no list was named.
        QTest::addColumn<QString>("platforms");
        QTest::addColumn<bool>("waylandDisplay");
        QTest::addColumn<bool>("waylandSession");
        QTest::addColumn<bool>("qtFrameSetting");
        QTest::addColumn<bool>("qtFrameOff");
        QTest::addColumn<bool>("onWayland");
        QTest::addColumn<Compositor>("compositor");
        QTest::addColumn<WindowFrame>("frame");
        constexpr auto drawn = WindowFrame::Drawn, system = WindowFrame::System;
        constexpr auto leaves = Compositor::LeavesFrames, draws = Compositor::DrawsFrames,
                       unreachable = Compositor::Unreachable;
        QTest::newRow("X11 desktop")
            << "" << false << false << false << false << false << unreachable << system;
        // Qt's Wayland frame is turned off because the list still holds wayland as a fallback. Qt
        // then starts on X, where the system's frame is expected all the same.
        QTest::newRow("GNOME, XWayland answers")
            << "xcb;wayland" << true << true << false << true << false << unreachable << system;
        // The settings of the row above, so the same qtFrameOff; what differs is where Qt started,
        // and that turns the frame from System to Drawn.
        QTest::newRow("GNOME, the X display refuses: Qt falls back to Wayland")
            << "xcb;wayland" << true << true << false << true << true << leaves << drawn;
        QTest::newRow("GNOME, the X display refused before Qt started: Wayland alone")
            << "wayland" << true << true << false << true << true << leaves << drawn;
        QTest::newRow("sway, the X display refuses")
            << "xcb;wayland" << true << true << false << true << true << draws << system;
        QTest::newRow("Wayland without XWayland, GNOME")
            << "" << true << true << false << true << true << leaves << drawn;
        QTest::newRow("Wayland without XWayland, KDE")
            << "" << true << true << false << true << true << draws << system;
        // The session type alone is enough to turn Qt's frame off, with waylandDisplay false.
        QTest::newRow("a Wayland session type without its variable")
            << "" << false << true << false << true << true << leaves << drawn;
        QTest::newRow("the user's wayland")
            << "wayland" << true << true << false << true << true << leaves << drawn;
        QTest::newRow("the user's wayland-egl")
            << "wayland-egl" << true << true << false << true << true << leaves << drawn;
        // A Wayland session, but the list names only xcb, so Qt's Wayland frame is left as it is.
        QTest::newRow("the user's xcb beside a Wayland display")
            << "xcb" << true << true << false << false << false << unreachable << system;
        // Differs from "the user's wayland" only in qtFrameSetting: Qt's frame then stays on, and
        // the window draws none of its own even where the compositor leaves frames to it.
        QTest::newRow("the user's decoration setting")
            << "wayland" << true << true << true << false << true << leaves << system;
        QTest::newRow("the user's setting, the X display refuses")
            << "xcb;wayland" << true << true << true << false << true << leaves << system;
        // On Wayland an unreachable compositor is treated like one that leaves frames to the
        // window: Qt's own frame is already off, so the window draws one.
        QTest::newRow("a compositor Qt reached but the game could not")
            << "" << true << true << false << true << true << unreachable << drawn;
    }
    void frames() {
        QFETCH(QString, platforms);
        // Kept in a named variable because settings.platforms is a view that only borrows these
        // bytes; a view of the temporary from toLatin1() would dangle by the time TurnQtFrameOff
        // reads it.
        const QByteArray platformList = platforms.toLatin1();
        FrameSettings settings;
        settings.platforms = std::string_view(platformList.constData(), platformList.size());
        QFETCH(bool, waylandDisplay);
        QFETCH(bool, waylandSession);
        QFETCH(bool, qtFrameSetting);
        settings.waylandDisplay = waylandDisplay;
        settings.waylandSession = waylandSession;
        settings.qtFrameSetting = qtFrameSetting;
        QFETCH(bool, qtFrameOff);
        // A mismatch ends the slot here, so the column's value passed to FrameOnceStarted below is
        // also what TurnQtFrameOff answered.
        QCOMPARE(TurnQtFrameOff(settings), qtFrameOff);
        QFETCH(bool, onWayland);
        QFETCH(Compositor, compositor);
        QTEST(FrameOnceStarted(qtFrameOff, onWayland, compositor), "frame");
    }
    // What Qt said while no platform started, and the one line the game says for it.
    void unopenedLines_data() {
        QTest::addColumn<QStringList>("said");
        // An errno value handed in beside Qt's messages, or 0 for none.
        QTest::addColumn<int>("refusedNow");
        QTest::addColumn<QString>("line");
        const QString noDisplay = QString::fromLatin1(NoDisplayLine);
        // The expected line takes its reason from strerror, as the rows' messages do, so the test
        // does not depend on the C library's wording.
        const auto refused = [](int error) {
            return QStringLiteral("polinetta: could not open its window: %1\n")
                .arg(QString::fromLatin1(std::strerror(error)));
        };
        QTest::newRow("nothing said") << QStringList() << 0 << noDisplay;
        // The message quotes no system error, so the reason can come only from refusedNow.
        QTest::newRow("descriptors refused since, Qt quoting nothing")
            << QStringList({"could not connect to display :1"}) << EMFILE << refused(EMFILE);
        QTest::newRow("an X display that does not answer")
            << QStringList({"could not connect to display :90",
                            "Could not load the Qt platform plugin \"xcb\" in \"\" even though "
                            "it was found."})
            << 0 << noDisplay;
        // The message quotes a system error here too, but a missing file still means no display:
        // not every quoted error becomes the reason given.
        QTest::newRow("no compositor") << QStringList({"Failed to create wl_display (No such file "
                                                       "or directory)"})
                                       << 0 << noDisplay;
        QTest::newRow("too many open files")
            << QStringList({"/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so: cannot "
                            "open: " +
                            QString::fromLatin1(std::strerror(EMFILE))})
            << 0 << refused(EMFILE);
        // The refusal stands in the second message and still decides the line, although the first
        // speaks only of the display.
        QTest::newRow("memory, after a display that did not answer")
            << QStringList({"could not connect to display :90",
                            "QThread::start: Thread creation error (" +
                                QString::fromLatin1(std::strerror(ENOMEM)) + ")"})
            << 0 << refused(ENOMEM);
    }
    void unopenedLines() {
        QFETCH(QStringList, said);
        std::vector<std::string> messages;
        for (const QString& message : said) {
            messages.push_back(message.toStdString());
        }
        QFETCH(int, refusedNow);
        QTEST(QString::fromStdString(UnopenedLine(messages, refusedNow)), "line");
    }

    // An empty temporary stands for no TMPDIR and gives /tmp. The last two rows hold the join to
    // exactly one slash: "/var/tmp/" gains no second one, and "/" still yields an absolute path.
    void runtimeFolders_data() {
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no TMPDIR") << ""
                                   << "/tmp/runtime-player";
        QTest::newRow("TMPDIR") << "/var/tmp"
                                << "/var/tmp/runtime-player";
        QTest::newRow("TMPDIR with a slash") << "/var/tmp/"
                                             << "/var/tmp/runtime-player";
        QTest::newRow("TMPDIR the root") << "/"
                                         << "/runtime-player";
    }
    void runtimeFolders() {
        QFETCH(QString, temporary);
        QTEST(QString::fromStdString(FallbackRuntimeFolder(temporary.toStdString(), "player")),
              "folder");
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::PlatformChoiceTest)
#include "PlatformChoiceTest.moc"
