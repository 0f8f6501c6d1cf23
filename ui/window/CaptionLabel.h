// An opaque label that wraps its caption at its width and cuts off what falls below it; the
// caption lies inside the contents margins.
#pragma once

#include <QLabel>

namespace polinetta::ui {

class CaptionLabel final : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString& caption, Qt::Alignment horizontalAlignment, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How far each ideographic space is drawn narrower than the font's own, in pixels.
    qreal IdeographicSpaceNarrowing() const;

    Qt::Alignment horizontalAlignment_;
};

} // namespace polinetta::ui
