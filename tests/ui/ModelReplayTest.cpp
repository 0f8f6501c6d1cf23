// The fuzzer's games replayed through the real window with mouse clicks and key input, and
// compared with the rules model after every event: the seed games, a committed sample of the
// fuzzer's corpus and every game that once found a fault.
#include "EventSequence.h"
#include "SeedSequences.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>

namespace polinetta::ui::testing {
namespace {

using model::Event;
using model::EventKind;

struct Game {
    QString name;
    std::vector<Event> events;
};

std::vector<Game> GamesToReplay() {
    std::vector<Game> games;
    // Through their bytes, so that the window plays exactly what the fuzzer played.
    for (const model::NamedSequence& seed : model::SeedSequences()) {
        const std::vector<std::uint8_t> bytes = model::EncodeEvents(seed.events);
        games.push_back({QString::fromStdString("seed: " + seed.name),
                         model::DecodeEvents(bytes.data(), bytes.size())});
    }
    const QDir folder(QStringLiteral(POLINETTA_GAMES_DIR));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(file.fileName()));
        }
        const QByteArray bytes = file.readAll();
        games.push_back(
            {name, model::DecodeEvents(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size()))});
    }
    return games;
}

// The typed text as it stands: QString::fromUtf8 would drop a byte-order mark at its start.
QString Typed(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

bool IsPrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A player at the window: each event as the mouse, the keyboard or the clock makes it.
class WindowPlayer {
public:
    void Deliver(const Event& event) {
        ++delivered_;
        QWindow* window = open_.window();
        switch (event.kind) {
        case EventKind::ClickCell: {
            // While the answer squares are shown only the rim reaches the cell.
            QWidget* cell = open_.Find("Picture1", event.index);
            const bool shown = !open_.form().AnswerSquare(event.index).isHidden();
            const QPoint point =
                shown || delivered_ % 2 == 0 ? open_.RimOf(cell) : open_.CentreOf(cell);
            QTest::mouseClick(window, Qt::LeftButton, {}, point);
            return;
        }
        case EventKind::ChooseSwatch:
            QTest::mouseClick(window, Qt::LeftButton, {},
                              open_.CentreOf(open_.Find("Picture2", event.index)));
            return;
        case EventKind::PressSwatch: {
            // A right click, or a left press released outside the swatch.
            const QPoint swatch = open_.CentreOf(open_.Find("Picture2", event.index));
            if (delivered_ % 2 == 0) {
                QTest::mouseClick(window, Qt::RightButton, {}, swatch);
                return;
            }
            const QPoint outside = open_.CentreOf(open_.Find("Picture4"));
            QTest::mousePress(window, Qt::LeftButton, {}, swatch);
            QTest::mouseMove(window, outside);
            QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
            // The next press on this swatch is a press of its own, not a double-click.
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
            return;
        }
        case EventKind::SetProblem:
        case EventKind::ToggleAnswer:
        case EventKind::StepUp:
        case EventKind::StepDown: {
            const int button = event.kind == EventKind::SetProblem     ? 1
                               : event.kind == EventKind::ToggleAnswer ? 2
                               : event.kind == EventKind::StepUp       ? 3
                                                                       : 4;
            // Every third press at the keyboard, on the focused button.
            QPushButton& pushed = open_.form().Button(button);
            if (delivered_ % 3 == 0) {
                pushed.setFocus();
                QTest::keyClick(&pushed, Qt::Key_Space);
            } else {
                QTest::mouseClick(window, Qt::LeftButton, {}, open_.CentreOf(&pushed));
            }
            return;
        }
        case EventKind::Ticks:
            // What the clock delivers when a second is due, without waiting for it.
            for (int tick = 0; tick < event.index && open_.form().Timer1().IsRunning(); ++tick) {
                emit open_.form().Timer1().Tick();
            }
            return;
        case EventKind::Type:
            Type(open_.form().Box(static_cast<TextBox>(event.index)), event.text);
            return;
        }
    }

    model::Observed Observe() {
        model::Observed seen;
        Form1& form = open_.form();
        for (int i = 0; i < CellCount; ++i) {
            seen.cells[i] = form.Cell(i).BackColor();
            seen.answers[i] = form.AnswerSquare(i).BackColor();
            seen.answersShown[i] = !form.AnswerSquare(i).isHidden();
        }
        for (std::size_t i = 0; i < model::SwatchElements.size(); ++i) {
            seen.swatches[i] = form.Swatch(model::SwatchElements[i]).BackColor();
        }
        const GameFields& fields = open_.session.Game().Fields();
        seen.selectedIndex = fields.SelectedIndex;
        seen.missCount = fields.MissCount;
        seen.blankCount = fields.BlankCount;
        seen.elapsedSeconds = fields.ElapsedSeconds;
        seen.elapsedText = fields.ElapsedText;
        for (TextBox box : {TextBox::Text1, TextBox::Text2, TextBox::Text3}) {
            seen.texts[static_cast<int>(box)] = form.Box(box).text().toStdString();
        }
        seen.message = form.MessageLabel().text().toStdString();
        seen.interval = form.Timer1().Interval();
        seen.beeps = open_.beeper.beeps;
        return seen;
    }

    bool ClockRuns() { return open_.form().Timer1().IsRunning(); }

private:
    // The box's whole text selected and typed over: printable ASCII key by key, anything else
    // committed at once, as an input method gives full-width text.
    void Type(QLineEdit& box, const std::string& text) {
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        if (text.empty()) {
            QTest::keyClick(&box, Qt::Key_Delete);
        } else if (IsPrintableAscii(text) && text.size() <= 64) {
            QTest::keyClicks(&box, Typed(text));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(Typed(text));
            QApplication::sendEvent(&box, &commit);
        }
    }

    OpenWindow open_;
    int delivered_ = 0;
};

class ModelReplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void everyGameFollowsTheRules() {
        const std::vector<Game> games = GamesToReplay();
        QVERIFY(games.size() > model::SeedSequences().size());
        std::size_t events = 0;
        for (const Game& game : games) {
            WindowPlayer player;
            model::RulesModel rules;
            rules.StartUp();
            if (auto difference = model::FirstDifference(rules.State(), player.Observe())) {
                QFAIL(qPrintable(game.name +
                                 ", at start-up: " + QString::fromStdString(*difference)));
            }
            for (std::size_t i = 0; i < game.events.size(); ++i) {
                player.Deliver(game.events[i]);
                model::Apply(rules, game.events[i]);
                std::optional<std::string> difference =
                    model::FirstDifference(rules.State(), player.Observe());
                if (!difference && player.ClockRuns() != rules.ClockRuns()) {
                    difference = "the window's clock runs: " + std::to_string(player.ClockRuns());
                }
                if (difference) {
                    QFAIL(qPrintable(
                        QString("%1, event %2: %3\nSequence: %4")
                            .arg(game.name)
                            .arg(i + 1)
                            .arg(QString::fromStdString(*difference))
                            .arg(QString::fromStdString(model::DescribeSequence(game.events, i)))));
                }
            }
            events += game.events.size();
        }
        qInfo("%zu games, %zu events replayed", games.size(), events);
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::ModelReplayTest)
#include "ModelReplayTest.moc"
