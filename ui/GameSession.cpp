// The start-up order: game, window, StartUp, show.
#include "GameSession.h"

#include "EventWiring.h"
#include "access/Accessibility.h"

namespace polinetta::ui {
namespace {

DrawnFrame* AttachFrame(Form1& form, WindowFrame frame) {
    if (frame != WindowFrame::Drawn) {
        return nullptr;
    }
    form.KeepOuterSize();
    return new DrawnFrame(form);
}

} // namespace

GameSession::GameSession(Beeper& beeper, WindowFrame frame, ColourMarking marks, StartUp* startUp)
    : surface_(beeper, report_), game_(surface_), form_(marks), frame_(AttachFrame(form_, frame)) {
    // The captions are drawn from here on, beside the rest of the start-up: nothing before the
    // first paint changes them, and one that did change would be drawn again by its paint.
    if (startUp != nullptr) {
        startUp->DrawCaptionsAhead(form_);
    }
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
