// A megabyte pasted into each text box, then every button: the box keeps what it can hold, and
// every button still answers at once.
#include "DesignValues.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>

namespace polinetta::ui::testing {
namespace {

constexpr qsizetype Megabyte = 1 << 20;

class LargeTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void pastedMegabyteThenEveryButton_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits in Text1") << "Text1" << QString(Megabyte, QLatin1Char('9'));
        QTest::newRow("letters in Text1") << "Text1" << QString(Megabyte, QLatin1Char('x'));
        // The box full to its last place, which holds the number; read exactly, it sets problem 3.
        QTest::newRow("a number in the last place the box holds")
            << "Text1" << QString(TextBoxMaxLength - 1, QLatin1Char(' ')) + QStringLiteral("3");
        QTest::newRow("full-width digits in Text1") << "Text1" << QString(Megabyte, QChar(0xFF11));
        QTest::newRow("Text2") << "Text2" << QString(Megabyte, QLatin1Char('7'));
        QTest::newRow("Text3") << "Text3" << QString(Megabyte, QChar(0x554F));
    }

    void pastedMegabyteThenEveryButton() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        OpenWindow open;
        auto* edit = open.Find<QLineEdit>(qPrintable(box));
        QGuiApplication::clipboard()->setText(text);
        // Each button meets the megabyte: it is pasted afresh before every press.
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
            edit->setFocus();
            edit->selectAll();
            QTest::keySequence(edit, QKeySequence::Paste);
            QCOMPARE(edit->text(), text.left(TextBoxMaxLength)); // the first characters
            QElapsedTimer timer;
            timer.start();
            open.Find<QPushButton>(name)->click();
            const qint64 elapsed = timer.elapsed();
            // Within a frame even in the sanitized build; the benchmark measures the release build.
            QVERIFY2(elapsed < 16, qPrintable(QString("%1 took %2 ms").arg(name).arg(elapsed)));
            qInfo("%s: %lld ms", name, static_cast<long long>(elapsed));
        }
        // The rim of a cell, beside its answer square, which the toggle may have shown.
        QTest::mouseClick(open.window(), Qt::LeftButton, {}, open.RimOf(open.Find("Picture1", 0)));
        QCOMPARE(open.Find<QLineEdit>("Text2")->text(), QString("1")); // still playing
        if (box == "Text1" && text.endsWith(QLatin1Char('3'))) {
            QCOMPARE(open.Find<Panel>("Picture1", 4)->BackColor(), 0x00FF0000u); // problem 3
        }
    }

    // A character of two UTF-16 units that no longer fits is left out whole, never halved.
    void aCharacterThatDoesNotFitIsLeftOutWhole_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("before"); // characters in front of the emoji
        QTest::addColumn<int>("kept");
        QTest::newRow("pasted, one unit left")
            << "paste" << TextBoxMaxLength - 1 << TextBoxMaxLength - 1;
        QTest::newRow("committed, one unit left")
            << "commit" << TextBoxMaxLength - 1 << TextBoxMaxLength - 1;
        QTest::newRow("committed, two units left")
            << "commit" << TextBoxMaxLength - 2 << TextBoxMaxLength;
    }

    void aCharacterThatDoesNotFitIsLeftOutWhole() {
        QFETCH(QString, how);
        QFETCH(int, before);
        QFETCH(int, kept);
        OpenWindow open;
        auto* edit = open.Find<QLineEdit>("Text1");
        const QString text =
            QString(before, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80");
        edit->setFocus();
        edit->selectAll();
        if (how == "paste") {
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(edit, QKeySequence::Paste);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
        QCOMPARE(edit->text(), text.left(kept));
        QCOMPARE(open.session.Game().Fields().MissCount, 0); // nothing of the game ran
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::LargeTextTest)
#include "LargeTextTest.moc"
