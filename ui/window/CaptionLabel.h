// An opaque label that wraps its caption at its width and cuts off what falls below it; the
// caption lies inside the contents margins.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>
#include <future>

namespace polinetta::ui {

// Everything a caption's drawing depends on, taken on the GUI thread so that another thread can
// draw it.
struct CaptionPicture {
    QString caption;
    QFont font;
    Qt::Alignment horizontalAlignment;
    QSize size;
    QColor background;
    QColor text;
    qreal pixelRatio = 1.0;

    bool operator==(const CaptionPicture&) const = default;
};

class CaptionLabel final : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString& caption, Qt::Alignment horizontalAlignment, QWidget* parent);

    // What the next paint draws inside the contents margins.
    CaptionPicture Picture() const;
    // The picture's pixels, as the label's paint draws them. Safe on any thread.
    static QImage Draw(const CaptionPicture& picture);
    // Pixels drawn elsewhere for the next paint, used if the label still shows that picture then.
    void PaintNextFrom(CaptionPicture picture, std::shared_future<QImage> pixels);
    // Whether the last paint copied pixels drawn elsewhere rather than drawing the caption.
    bool CopiedDrawingAhead() const { return copiedDrawingAhead_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment horizontalAlignment_;
    CaptionPicture drawnElsewhere_;
    std::shared_future<QImage> pixels_;
    bool copiedDrawingAhead_ = false;
};

} // namespace polinetta::ui
