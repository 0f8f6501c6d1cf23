// The parts of an action's announcement and how they are joined.
#include "access/ActionReport.h"

#include "DesignValues.h"
#include "access/Accessibility.h"

namespace polinetta::ui {

// Collects phrases between Begin and Finish and joins them in call order. The surface's calls
// reach parts_ through Add, which drops them outside an action. Begin clears the state of the
// previous action but keeps lastMissCount_, which has to follow the count from one action to the
// next.
void ActionReport::Begin(std::optional<int> clickedCell) {
    gathering_ = true;
    parts_.clear();
    clickedCell_ = clickedCell;
    answerVisibilityTold_ = false;
}

QString ActionReport::Finish() {
    gathering_ = false;
    QString sentence;
    for (const QString& part : parts_) {
        sentence += part;
        if (!part.endsWith(QStringLiteral("。"))) {
            sentence += QStringLiteral("。");
        }
    }
    parts_.clear();
    return sentence;
}

void ActionReport::Add(const QString& part) {
    if (gathering_ && !part.isEmpty()) {
        parts_.append(part);
    }
}

void ActionReport::MessageWritten(const QString& caption) {
    Add(caption);
}

void ActionReport::MissCountShown(int count) {
    if (count > lastMissCount_) {
        Add(QStringLiteral("お手つき %1回").arg(count));
    }
    // Stored even when nothing is told: after 3, a reset to 0 is silent and the next 1 is told
    // again.
    lastMissCount_ = count;
}

void ActionReport::ProblemNumberWritten(const QString& text) {
    Add(QStringLiteral("第%1問").arg(text));
}

void ActionReport::SelectedColourWritten(Colour colour) {
    Add(SwatchName(SelectedSwatchElement, colour));
}

void ActionReport::CellColourChanged(int cell, Colour colour) {
    // Without a clicked cell the optional is empty and equals no index, not even 0.
    if (clickedCell_ == cell) {
        Add(CellName(cell, colour));
    }
}

void ActionReport::AnswerVisibilityChanged(bool shown) {
    if (!gathering_ || answerVisibilityTold_) {
        return;
    }
    // Each square that flips calls this, so the first one silences the rest of the action.
    answerVisibilityTold_ = true;
    Add(shown ? QStringLiteral("解答を表示") : QStringLiteral("解答を非表示"));
}

} // namespace polinetta::ui
