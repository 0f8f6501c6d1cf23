// A filled rectangle with a sunken border that holds its colour exactly and reports presses.
#pragma once

#include "Colour.h"
#include "platform/RawImage.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace polinetta::ui {

class Panel final : public QWidget {
    Q_OBJECT

public:
    // The width of the sunken border; the inner area lies inside it.
    static constexpr int BorderWidth = 2;

    Panel(Colour backColor, QWidget* parent);

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    // Drawn from its inner area's top-left corner, unpacked at each paint.
    void SetPicture(const PackedImage& picture);
    // From now on a palette colour is drawn with its mark over it; any other colour stays plain.
    void ShowColourMarks();

    // The colour the screen shows for a stored value: a plain colour as it stands, the default
    // reference as the style's button face.
    QColor ResolvedBackColor() const;

    // The accessible name follows the colour and whether the panel is shown: the namer is asked
    // again after every change of either.
    using AccessibleNamer = std::function<QString(Colour colour, bool shown)>;
    void SetAccessibleNamer(AccessibleNamer namer);

    // A pressable panel (a cell or a swatch) is a button to assistive technology, and its press
    // action does what a left click does: the press, then the click.
    void SetPressable(bool pressable) { pressable_ = pressable; }
    bool IsPressable() const { return pressable_; }
    void Press();

signals:
    // Every button press, before any click it starts.
    void MouseDown(Qt::MouseButton button);
    // A left-button press and release inside this panel; the second press of a double-click
    // starts none.
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void RefreshAccessibleName();

    Colour backColor_;
    const PackedImage* picture_ = nullptr;
    bool marksShown_ = false;
    AccessibleNamer accessibleNamer_;
    bool pressable_ = false;
    bool leftPressPending_ = false;
};

} // namespace polinetta::ui
