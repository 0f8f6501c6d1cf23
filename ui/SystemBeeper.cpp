// The alert sound through libcanberra, falling back to QApplication::beep().
#include "Beeper.h"

#include <QApplication>
#include <canberra.h>

namespace polinetta::ui {
namespace {

class CanberraBeeper final : public Beeper {
public:
    CanberraBeeper() = default;
    CanberraBeeper(const CanberraBeeper&) = delete;
    CanberraBeeper& operator=(const CanberraBeeper&) = delete;
    ~CanberraBeeper() override {
        if (context_ != nullptr) {
            ca_context_destroy(context_);
        }
    }

    void Beep() override {
        if (!triedToOpen_) {
            triedToOpen_ = true;
            Open();
        }
        // ca_context_play returns at once; the sound plays on in the sound server.
        if (context_ == nullptr ||
            ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                            "Miss or solved", nullptr) != CA_SUCCESS) {
            QApplication::beep();
        }
    }

private:
    void Open() {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Polinetta", nullptr);
        if (ca_context_open(context_) != CA_SUCCESS) {
            ca_context_destroy(context_);
            context_ = nullptr;
        }
    }

    ca_context* context_ = nullptr;
    bool triedToOpen_ = false;
};

} // namespace

std::unique_ptr<Beeper> MakeSystemBeeper() {
    return std::make_unique<CanberraBeeper>();
}

} // namespace polinetta::ui
