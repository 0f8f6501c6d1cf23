// Pulls the start-up's levers, and tidies up after them once the window has first painted.
#include "startup/StartUp.h"

#include "startup/CaptionsAhead.h"
#include "startup/FontConfigurationAhead.h"
#include "startup/MallocArenas.h"
#include "startup/SessionBus.h"
#include "window/CaptionLabel.h"
#include "window/Form1.h"

#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>
#include <malloc.h>
#include <new>
#include <sys/resource.h>
#include <utility>

namespace polinetta::ui {
namespace {

Q_LOGGING_CATEGORY(startupLog, "polinetta.startup", QtWarningMsg)

// The kilobytes of the main heap that are resident, from /proc/self/smaps; only read when the
// report is asked for, as the reading costs a millisecond.
long HeapResidentKilobytes() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    bool inHeap = false;
    for (QByteArray line = smaps.readLine(); !line.isEmpty(); line = smaps.readLine()) {
        // A mapping's first line starts with its address range, each of its fields with a name
        // and a colon.
        if (!line.left(line.indexOf(' ')).endsWith(':')) {
            inHeap = line.trimmed().endsWith("[heap]");
        } else if (inHeap && line.startsWith("Rss:")) {
            return line.mid(4).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// Waits for the window's first paint, then ends the helpers and trims the heap. A child of the
// window, it owns the helper threads still running, so that they end before the window goes.
class FirstPaintTidy final : public QObject {
public:
    FirstPaintTidy(Form1& window, ShortThread sessionBus, std::vector<ShortThread> captionDrawing)
        : QObject(&window), window_(window), sessionBus_(std::move(sessionBus)),
          captionDrawing_(std::move(captionDrawing)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window's paint event opens the paint of it and its children, which is then
            // flushed at once: a call queued now runs after the whole paint is on screen.
            QTimer::singleShot(0, this, &FirstPaintTidy::Tidy);
        }
        return false;
    }

private:
    void Tidy() {
        // Each drawing has been copied or given up by now: its worker has nothing left to do.
        captionDrawing_.clear();
        // Joined now if it has ended, which gives its stack back; a bus that has not answered yet
        // is looked at again until it has, each time twice as late up to once a minute, so that
        // one that never answers does not wake the program ten times a second for good.
        JoinTheBusWhenDone(100);
        const bool report = startupLog().isInfoEnabled();
        const long heapBefore = report ? HeapResidentKilobytes() : 0;
        // A paste brings the whole clipboard in buffers of many megabytes, however little of it
        // a box keeps. With the threshold fixed, each is mapped and handed back when freed; left
        // to itself, glibc would raise the threshold at the first such free and keep the rest in
        // its heap. Until now big buffers came from the heap, as glibc would have them, rather
        // than from a mapping of their own that every thread's processor must be told of when
        // it goes.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        // Start-up frees much of what it allocates (fontconfig's parsing, Qt's set-up, the first
        // layouts, the helpers' work), and glibc keeps those pages: they go back now.
        malloc_trim(0);
        if (report) {
            const auto captions = window_.Captions();
            const auto copied = std::ranges::count_if(
                captions, [](const CaptionLabel* label) { return label->CopiedDrawingAhead(); });
            qCInfo(startupLog,
                   "captions copied from their drawing ahead at the first paint: "
                   "%d of %d",
                   static_cast<int>(copied), static_cast<int>(captions.size()));
            qCInfo(startupLog, "helper threads left after the first paint: %d",
                   ShortThread::Unjoined());
            qCInfo(startupLog, "heap resident before the trim: %ld kB, after it: %ld kB",
                   heapBefore, HeapResidentKilobytes());
        }
    }

    void JoinTheBusWhenDone(int milliseconds) {
        if (!sessionBus_.TryJoin()) {
            QTimer::singleShot(milliseconds, this, [this, milliseconds] {
                JoinTheBusWhenDone(std::min(2 * milliseconds, 60'000));
            });
        }
    }

    Form1& window_;
    ShortThread sessionBus_;
    std::vector<ShortThread> captionDrawing_;
};

// Whether the user may run only a few processes and threads. A helper that took the last of them
// would leave none for Qt's own threads (its X connection's reader, the session bus's), without
// which the window never shows: under such a limit the start-up is the plain Qt window's.
bool FewThreadsAllowed() {
    constexpr rlim_t Few = 1024;
    rlimit limit{};
    return getrlimit(RLIMIT_NPROC, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           limit.rlim_cur <= Few;
}

} // namespace

StartUp StartUp::BeforeTheApplication() {
    ChooseMallocArenas();
    StartUp startUp;
    startUp.helpersWelcome_ = !FewThreadsAllowed();
    if (startUp.helpersWelcome_) {
        startUp.fontConfiguration_ = ReadFontConfigurationAhead();
    }
    return startUp;
}

void StartUp::BeforeTheWindow() {
    if (helpersWelcome_) {
        sessionBus_ = ConnectSessionBusAhead();
    }
    fontConfiguration_.join();
}

void StartUp::DrawCaptionsAhead(const Form1& window) {
    // Each worker makes font engines and FreeType faces of its own, some 20 MB of address space
    // among them: under a limit the labels draw their own captions, as a plain Qt window does.
    if (!helpersWelcome_ || AddressSpaceLimited()) {
        return;
    }
    try {
        captionDrawing_ = ui::DrawCaptionsAhead(window.Captions(), SpareThreads());
    } catch (const std::bad_alloc&) {
        // Memory refused to the sharing: the drawings it promised are broken, and each label
        // draws its caption itself.
    }
}

void StartUp::TidyAfterFirstPaint(Form1& window) {
    new FirstPaintTidy(window, std::move(sessionBus_), std::move(captionDrawing_));
}

} // namespace polinetta::ui
