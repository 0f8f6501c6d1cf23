// The start-up order: game, window, StartUp, show.
#include "GameSession.h"

#include "EventWiring.h"
#include "access/Accessibility.h"

namespace polinetta::ui {

GameSession::GameSession(Beeper& beeper, WindowFrame frame, ColourMarking marks)
    : surface_(beeper, report_), game_(surface_), form_(frame, marks) {
    // The captions are drawn from here on, beside the rest of the start-up: nothing before the
    // first paint changes them, and one that did change would be drawn again by its paint.
    form_.DrawCaptionsAhead();
    surface_.Attach(form_);
    DescribeControls(form_);
    WireEvents(form_, game_, ActionAnnouncer{report_, *announcer_});
}

void GameSession::Open() {
    game_.StartUp();
    form_.show();
    form_.Cell(0).setFocus(Qt::OtherFocusReason);
}

} // namespace polinetta::ui
