// Shares the captions' drawing among worker threads, the longest first.
#include "startup/CaptionsAhead.h"

#include "startup/SubpixelText.h"
#include "window/CaptionLabel.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numeric>
#include <thread>
#include <utility>

namespace polinetta::ui {
namespace {

struct Drawing {
    CaptionPicture picture;
    std::promise<QImage> pixels;
};

// Glyphs to lay out and rasterise, which is most of a caption's cost, in pixels of glyph area.
qint64 Cost(const CaptionPicture& picture) {
    const qint64 size = picture.font.pixelSize();
    return picture.caption.size() * size * size;
}

// What making a font engine costs, in the same units: about as much as drawing 25 glyphs of
// 15 pixels.
constexpr qint64 NewFontCost = 6000;

} // namespace

unsigned SpareThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::min(cores - 1, 3U) : 0U;
}

std::vector<ShortThread> DrawCaptionsAhead(std::span<CaptionLabel* const> labels,
                                           unsigned threads) {
    std::vector<ShortThread> workers;
    if (threads == 0 || labels.empty()) {
        return workers;
    }
    std::vector<CaptionPicture> pictures;
    pictures.reserve(labels.size());
    for (const CaptionLabel* label : labels) {
        pictures.push_back(label->Picture());
        // At a fractional scale the label's paint places its glyphs at fractions of a device
        // pixel that a picture drawn from its own origin does not have: none is drawn ahead.
        if (const qreal ratio = pictures.back().pixelRatio; ratio != std::round(ratio)) {
            return workers;
        }
    }
    // The costliest caption first, each to the worker that would finish it soonest. A font new
    // to a thread costs it a font engine of its own, made and filled again, so captions in one
    // font keep together unless that would leave a worker far behind.
    std::vector<std::size_t> byCost(pictures.size());
    std::iota(byCost.begin(), byCost.end(), std::size_t{0});
    std::ranges::sort(byCost, std::greater{},
                      [&pictures](std::size_t index) { return Cost(pictures[index]); });
    const std::size_t workerCount = std::min<std::size_t>(threads, pictures.size());
    std::vector<std::vector<std::size_t>> assigned(workerCount);
    std::vector<qint64> loads(workerCount, 0);
    auto costOn = [&](std::size_t worker, std::size_t index) {
        const bool hasFont = std::ranges::any_of(assigned[worker], [&](std::size_t other) {
            return pictures[other].font == pictures[index].font;
        });
        return loads[worker] + Cost(pictures[index]) + (hasFont ? 0 : NewFontCost);
    };
    for (std::size_t index : byCost) {
        std::size_t best = 0;
        qint64 bestLoad = costOn(0, index);
        for (std::size_t worker = 1; worker < workerCount; ++worker) {
            if (const qint64 load = costOn(worker, index); load < bestLoad) {
                best = worker;
                bestLoad = load;
            }
        }
        loads[best] = bestLoad;
        assigned[best].push_back(index);
    }
    std::vector<std::vector<Drawing>> shares(workerCount);
    for (std::size_t worker = 0; worker < workerCount; ++worker) {
        std::ranges::sort(assigned[worker]);
        for (std::size_t index : assigned[worker]) {
            Drawing& drawing = shares[worker].emplace_back(Drawing{pictures[index], {}});
            labels[index]->PaintNextFrom(pictures[index], drawing.pixels.get_future().share());
        }
    }
    workers.reserve(workerCount);
    for (std::vector<Drawing>& share : shares) {
        if (share.empty()) {
            continue;
        }
        // A worker the system refuses drops its share unrun: the promises it held are broken,
        // and those labels draw their captions in their own paint.
        ShortThread worker("captions", [share = std::move(share)]() mutable {
            // The share's captions come in few fonts: fontconfig is asked once for each.
            std::vector<std::pair<QFont, bool>> subpixel;
            for (Drawing& drawing : share) {
                // A null image sends the label back to drawing its caption itself: so for text
                // that the label's paint gives colour fringes, which an image never has.
                QImage pixels;
                try {
                    const QFont& font = drawing.picture.font;
                    auto known = std::ranges::find(subpixel, font, &std::pair<QFont, bool>::first);
                    if (known == subpixel.end()) {
                        known = subpixel.insert(known, {font, SubpixelText(font)});
                    }
                    if (!known->second) {
                        pixels = CaptionLabel::Draw(drawing.picture);
                    }
                } catch (...) {
                }
                drawing.pixels.set_value(std::move(pixels));
            }
        });
        if (worker.joinable()) {
            workers.push_back(std::move(worker));
        }
    }
    return workers;
}

} // namespace polinetta::ui
