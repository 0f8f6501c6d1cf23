// What one player action changed on the screen, gathered while its operation runs and told
// afterwards as one text.
#pragma once

#include "Colour.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace polinetta::ui {

class ActionReport {
public:
    // Starts gathering for an action; a click on a cell names it, and only that cell's new colour
    // is told: a board set at once is not read out. What the surface writes outside an action is
    // not told.
    void Begin(std::optional<int> clickedCell);
    // The parts in the order they happened, joined into one sentence; empty when nothing is told.
    // Gathering stops.
    QString Finish();

    // Each is called by the surface when it writes the control.
    void MessageWritten(const QString& caption);
    void MissCountShown(int count);
    void ProblemNumberWritten(const QString& text);
    void SelectedColourWritten(Colour colour);
    void CellColourChanged(int cell, Colour colour);
    void AnswerVisibilityChanged(bool shown);

private:
    void Add(const QString& part);

    bool gathering_ = false;
    QStringList parts_;
    std::optional<int> clickedCell_;
    bool answerVisibilityTold_ = false;
    // Counts are told only when they go up: a miss, not the reset of a new problem.
    int lastMissCount_ = 0;
};

} // namespace polinetta::ui
