/*
 * Closes the prompt on either button; only Rate goes on to open the store page and store the 1
 * that Poeni checks before prompting.
 */
#include "game/campaign/RateNow.h"

#include "engine/core/Engine.h"
#include "game/campaign/RatingPreference.h"
#include "game/campaign/StoreSettings.h"

#include <string>

namespace radarline {

void RateNow::hidePrompt() {
    if (canvasRate != nullptr) {
        canvasRate->setActive(false);
    }
}

void RateNow::Rate() {
    hidePrompt();
    engine().urls().openUrl(std::string(kStorePageAddress));
    writeHasRated(engine(), 1);
}

void RateNow::CancelRate() {
    hidePrompt();
}

} // namespace radarline
