// Accessible names, roles and the press action of the panels.
#include "access/Accessibility.h"

#include "BoardGeometry.h"
#include "DesignValues.h"
#include "GameRules.h"
#include "Palette.h"
#include "ProblemBank.h"
#include "access/Announcer.h"
#include "window/Form1.h"
#include "window/Panel.h"
#include "window/QtConversions.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace polinetta::ui {
namespace {

struct NamedColour {
    Colour colour;
    const char* name;
};

// The design's other colours; the palette's come with the palette.
constexpr NamedColour ColourNames[] = {
    {colours::LightGrey, "灰色"},       {colours::LightGreen, "薄緑"},
    {colours::Pink, "ピンク"},          {colours::LightCyan, "薄い水色"},
    {colours::LightPink, "薄いピンク"}, {colours::DefaultPanelBackground, "地の色"},
};

struct FixedName {
    const char* control;
    const char* name; // empty: the control's caption names it, as Qt does by default
    const char* description;
};

// A control with a caption is named by it, so that a screen reader says what the screen shows.
// Bars are named by family; the picture and the boxes by what they show; ▲ and ▼ by what they do,
// as a screen reader would say the glyphs' names or nothing. Text1's and Text2's descriptions
// state numbers of the game and are written from them in DescribeControls.
constexpr FixedName FixedNames[] = {
    {"Picture4", "ポリネッタの絵", "解き終えた盤面の絵"},
    {"Picture5", "盤の枠", ""},
    {"Picture6", "盤の枠", ""},
    {"Picture7", "中央の＋の囲み", ""},
    {"Picture8", "中央の＋の囲み", ""},
    {"Picture9", "対角線の印", ""},
    {"Picture10", "対角線の印", ""},
    {"Picture12", "マスの区切り", ""},
    {"Picture14", "マスの区切り", ""},
    {"Text1", "問題番号", ""},
    {"Text2", "お手つき回数", ""},
    {"Text3", "時間", "問題をセットしてからの時間"},
    {"Command1", "", "問題番号の問題を盤に並べ、時間を計り始めます"},
    {"Command2", "", "解答の表示と非表示を切り替えます"},
    {"Command3", "問題番号を1つ上げる", ""},
    {"Command4", "問題番号を1つ下げる", ""},
};

class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel)
        : QAccessibleWidget(panel,
                            panel->IsPressable() ? QAccessible::Button : QAccessible::Graphic) {
        if (panel->IsPressable()) {
            addControllingSignal(QStringLiteral("Clicked()"));
        }
    }

    QStringList actionNames() const override {
        return PanelOf()->IsPressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && PanelOf()->IsPressable()) {
            PanelOf()->Press();
        }
    }

private:
    Panel* PanelOf() const { return static_cast<Panel*>(widget()); }
};

// The announcer's widget never shows on the screen; to assistive technology it has shown since its
// first announcement, which told it so.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = !static_cast<const Announcer*>(widget())->HasAnnounced();
        return state;
    }
};

QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String(Panel::staticMetaObject.className())) {
        return new PanelAccessible(static_cast<Panel*>(object));
    }
    // A plain top-level widget would be a filler; screen readers expect a window to be a frame.
    if (className == QLatin1String(Form1::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    // Screen readers speak a notification as it becomes showing.
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncementAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

QString PlaceName(int cell) {
    return QStringLiteral("%1行%2列").arg(RowOf(cell) + 1).arg(ColumnOf(cell) + 1);
}

} // namespace

QString ColourName(Colour colour) {
    for (const PaletteColour& named : Palette) {
        if (named.colour == colour) {
            return FromUtf8(named.name);
        }
    }
    for (const NamedColour& named : ColourNames) {
        if (named.colour == colour) {
            return QString::fromUtf8(named.name);
        }
    }
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(colour), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(colour), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString CellName(int cell, Colour colour) {
    const QString state = colour == BlankColor ? QStringLiteral("空き") : ColourName(colour);
    return PlaceName(cell) + QStringLiteral("：") + state;
}

QString AnswerSquareName(int cell, Colour colour, bool shown) {
    if (!shown) {
        return PlaceName(cell) + QStringLiteral("の答え");
    }
    return PlaceName(cell) + QStringLiteral("の答え：") + ColourName(colour);
}

QString SwatchName(int element, Colour colour) {
    if (element == SelectedSwatchElement) {
        // Grey is the swatch's colour before any choice.
        return QStringLiteral("選択色：") +
               (colour == colours::LightGrey ? QStringLiteral("未選択") : ColourName(colour));
    }
    return QStringLiteral("色：") + ColourName(colour);
}

void InstallAccessibleFactories() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void DescribeControls(Form1& form) {
    for (int cell = 0; cell < CellCount; ++cell) {
        Panel& panel = form.Cell(cell);
        panel.SetPressable(true);
        panel.SetAccessibleNamer([cell](Colour colour, bool) { return CellName(cell, colour); });
        form.AnswerSquare(cell).SetAccessibleNamer(
            [cell](Colour colour, bool shown) { return AnswerSquareName(cell, colour, shown); });
    }
    for (const SwatchDesign& swatch : Design.swatches) {
        Panel& panel = form.Swatch(swatch.element);
        panel.SetPressable(true);
        panel.SetAccessibleNamer([element = swatch.element](Colour colour, bool) {
            return SwatchName(element, colour);
        });
    }
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        for (const FixedName& fixed : FixedNames) {
            // The control names are ASCII: compared as they stand, with no string made for each
            // of the window's widgets and names.
            const QLatin1StringView control(fixed.control);
            if (name.startsWith(control) &&
                (name.size() == control.size() || name.at(control.size()) == QLatin1Char('('))) {
                if (*fixed.name != '\0') {
                    widget->setAccessibleName(QString::fromUtf8(fixed.name));
                }
                widget->setAccessibleDescription(QString::fromUtf8(fixed.description));
            }
        }
    }
    form.Box(TextBox::Text1)
        .setAccessibleDescription(QStringLiteral("1から%1までの問題番号").arg(ProblemCount));
    form.Box(TextBox::Text2)
        .setAccessibleDescription(QStringLiteral("間違えた回数。%1回でやり直し").arg(MissLimit));
}

} // namespace polinetta::ui
