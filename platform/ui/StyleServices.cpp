/*
 * Answers from one flag, off at the start, that a TStyleServicesScope turns on while it lives.
 */
#include "platform/ui/StyleServices.h"

#include <utility>

namespace {

bool stylesEnabled = false;
TCustomStyleServices styleServices;

}  // namespace

bool TCustomStyleServices::Enabled() const {
    return stylesEnabled;
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedWindow Detail) const {
    switch (Detail) {
        case twCaptionActive:
            return {WP_CAPTION, CS_ACTIVE};
    }
    return {};
}

TCustomStyleServices* StyleServices() {
    return &styleServices;
}

bool StyleServicesEnabled() {
    return StyleServices()->Enabled();
}

// Keeps the earlier value, so the end of a nested scope leaves the flag on for the outer one.
TStyleServicesScope::TStyleServicesScope() : previous_(std::exchange(stylesEnabled, true)) {}

TStyleServicesScope::~TStyleServicesScope() {
    stylesEnabled = previous_;
}
