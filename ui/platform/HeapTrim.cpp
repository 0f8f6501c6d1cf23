// Trims the heap once, after the first paint of a window.
#include "platform/HeapTrim.h"

#include <QEvent>
#include <QTimer>
#include <functional>
#include <malloc.h>
#include <utility>

namespace polinetta::ui {
namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> beforeTrim)
        : QObject(&window), beforeTrim_(std::move(beforeTrim)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window's paint event opens the paint of it and its children, which is then
            // flushed at once: a call queued now runs after the whole paint is on screen.
            QTimer::singleShot(0, [beforeTrim = std::move(beforeTrim_)] {
                if (beforeTrim) {
                    beforeTrim();
                }
                // A paste brings the whole clipboard in buffers of many megabytes, however little
                // of it a box keeps. With the threshold fixed, each is mapped and handed back when
                // freed; left to itself, glibc would raise the threshold at the first such free
                // and keep the rest in its heap.
                mallopt(M_MMAP_THRESHOLD, 128 * 1024);
                malloc_trim(0);
            });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> beforeTrim_;
};

} // namespace

void TrimHeapAfterFirstPaint(QWidget& window, std::function<void()> beforeTrim) {
    new FirstPaintWatch(window, std::move(beforeTrim));
}

} // namespace polinetta::ui
