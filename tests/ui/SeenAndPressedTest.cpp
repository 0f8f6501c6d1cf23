// What a player sees and presses: no caption's ink lies under a control stacked above it, and
// every point the end-to-end scripts press lies on the control they mean to press.
#include "Ink.h"
#include "WindowFixture.h"
#include "window/CaptionLabel.h"

#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>

namespace polinetta::ui::testing {
namespace {

// A control as design-values.sh names it: Picture2(9) as PICTURE2_9, the window as FORM1.
QString VariableStem(const QWidget* control) {
    if (control == nullptr) {
        return QStringLiteral("FORM1");
    }
    QString stem = control->objectName().toUpper();
    return stem.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
}

QString ReadText(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", path);
    }
    return QString::fromUtf8(file.readAll());
}

// The twips of a place or a centre in design-values.sh: NAME_PLACE="left top width height".
QMap<QString, QList<int>> DesignNumbers(const QString& values, const QString& suffix) {
    QMap<QString, QList<int>> numbers;
    const QRegularExpression line(QStringLiteral("^(\\w+)_%1=\"([-\\d ]+)\"$").arg(suffix),
                                  QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : line.globalMatch(values)) {
        QList<int> twips;
        for (const QString& number : match.captured(2).split(QLatin1Char(' '))) {
            twips << number.toInt();
        }
        numbers.insert(match.captured(1), twips);
    }
    return numbers;
}

// A point in twips as the scripts turn it into a pixel of the client area.
QPoint Pixel(int x, int y) {
    return {x / 15, y / 15};
}

struct Ink {
    QWidget* control;
    QColor background;
    int border; // pixels along the edges that are the control's frame, not its caption
};

// The characters of a label's caption that make the given ink pixels: drawn with its first
// characters only, one more at a time, a pixel is ink from the character that first draws it.
QString CharactersAt(CaptionLabel& label, const QList<QPoint>& pixels) {
    const QString caption = label.text();
    QList<QPoint> left = pixels;
    QString found;
    for (qsizetype count = 1; count <= caption.size() && !left.isEmpty(); ++count) {
        label.setText(caption.left(count));
        const QImage drawn = label.grab().toImage();
        const auto inked = [&](QPoint pixel) {
            return IsInk(drawn.pixelColor(pixel), label.palette().color(QPalette::Window));
        };
        if (std::any_of(left.begin(), left.end(), inked)) {
            found += caption.at(count - 1);
            left.removeIf(inked);
        }
    }
    label.setText(caption);
    return found;
}

class SeenAndPressedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    void noCaptionLiesUnderAControlAboveIt() {
        OpenWindow open;
        open.session.Game().SetProblem(); // a message in Label3
        QList<Ink> captions;
        for (CaptionLabel* label : open.form().findChildren<CaptionLabel*>()) {
            captions.append({label, label->palette().color(QPalette::Window), 0});
        }
        for (QPushButton* button : open.form().findChildren<QPushButton*>()) {
            captions.append({button, button->palette().color(QPalette::Button), 4});
        }
        // The window's children stack in the order they were made, the first lowest.
        const QObjectList stacking = open.form().children();
        QStringList hidden;
        for (const Ink& caption : captions) {
            const QImage drawn = caption.control->grab().toImage();
            QMap<QWidget*, QList<QPoint>> covered;
            const QRect inside = caption.control->rect().marginsRemoved(
                QMargins(caption.border, caption.border, caption.border, caption.border));
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (!IsInk(drawn.pixelColor(x, y), caption.background)) {
                        continue;
                    }
                    const QPoint at = caption.control->mapTo(&open.form(), QPoint(x, y));
                    for (qsizetype above = stacking.indexOf(caption.control) + 1;
                         above < stacking.size(); ++above) {
                        auto* control = qobject_cast<QWidget*>(stacking.at(above));
                        if (control != nullptr && control->isVisible() &&
                            control->geometry().contains(at)) {
                            covered[control].append(QPoint(x, y));
                        }
                    }
                }
            }
            for (auto over = covered.cbegin(); over != covered.cend(); ++over) {
                auto* label = qobject_cast<CaptionLabel*>(caption.control);
                const QString what = label != nullptr
                                         ? CharactersAt(*label, over.value())
                                         : qobject_cast<QPushButton*>(caption.control)->text();
                hidden << QStringLiteral("「%1」 of %2 under %3 (%4 pixels)")
                              .arg(what, caption.control->objectName(), over.key()->objectName())
                              .arg(over.value().size());
            }
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
    }

    void everyPressLandsOnTheControlMeant() {
        OpenWindow open;
        const QString values = ReadText(POLINETTA_DESIGN_VALUES);
        const QMap<QString, QList<int>> places = DesignNumbers(values, QStringLiteral("PLACE"));
        const QMap<QString, QList<int>> centres = DesignNumbers(values, QStringLiteral("CENTRE"));
        const auto onTop = [&open](QPoint pixel) {
            return VariableStem(open.form().childAt(pixel));
        };
        QStringList wrong;

        // PRESS_NAME=(MEANT FROM dx dy), as the scripts source them.
        const QRegularExpression press(
            QStringLiteral("^PRESS_(\\w+)=\\((\\w+) (\\w+) (-?\\d+) (-?\\d+)\\)"),
            QRegularExpression::MultilineOption);
        int presses = 0;
        for (const QRegularExpressionMatch& match :
             press.globalMatch(ReadText(POLINETTA_PRESS_POINTS))) {
            ++presses;
            const QString meant = match.captured(2);
            const QList<int> from = places.value(match.captured(3));
            QVERIFY2(from.size() == 4, qPrintable(match.captured(3) + " has no place"));
            const QPoint pixel =
                Pixel(from[0] + match.captured(4).toInt(), from[1] + match.captured(5).toInt());
            if (onTop(pixel) != meant) {
                wrong << QStringLiteral("PRESS_%1 means %2 and lands on %3")
                             .arg(match.captured(1), meant, onTop(pixel));
            }
        }
        QVERIFY2(presses > 0, "no press points read");

        // The scripts press cells, swatches, buttons and boxes at their centres; a cell's centre
        // may be its answer square, shown inside it.
        for (auto centre = centres.cbegin(); centre != centres.cend(); ++centre) {
            const QString& control = centre.key();
            if (!control.contains(
                    QRegularExpression(QStringLiteral("^(PICTURE1_|PICTURE2_|COMMAND|TEXT)")))) {
                continue;
            }
            QWidget* top = open.form().childAt(Pixel(centre.value()[0], centre.value()[1]));
            if (top != nullptr && VariableStem(top).startsWith(QStringLiteral("PICTURE3_"))) {
                top = top->parentWidget();
            }
            if (VariableStem(top) != control) {
                wrong << QStringLiteral("%1's centre lands on %2").arg(control, VariableStem(top));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::SeenAndPressedTest)
#include "SeenAndPressedTest.moc"
