/*
 * Finds the video player on its own object, hooks OnMovieFinished() to its end and hides the
 * credits until that call comes. Meanwhile update() adds up frame time to decide when the picture
 * appears.
 */
#include "game/menus/VideoEnd.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/video/VideoPlayer.h"

namespace radarline {

void VideoEnd::fields(FieldWalk& visit) {
    visit("vreme", vreme);
    visit("txtCredits", txtCredits);
    visit("rawImage", rawImage);
    visit("m_VideoPlayer", m_VideoPlayer);
}

void VideoEnd::start() {
    m_VideoPlayer = gameObject().get<VideoPlayer>();
    if (m_VideoPlayer != nullptr) {
        // The listener captures this component's address, so the component must still exist when
        // the video ends.
        m_VideoPlayer->addEndListener([this](VideoPlayer& source) { OnMovieFinished(source); });
    }
    if (txtCredits != nullptr) {
        txtCredits->owner().setActive(false);
    }
}

void VideoEnd::update() {
    vreme += engine().clock().deltaTime();
    if (vreme >= 1 && rawImage != nullptr) {
        rawImage->setActive(true);
    }
}

void VideoEnd::OnMovieFinished(VideoPlayer& source) {
    if (txtCredits != nullptr) {
        txtCredits->owner().setActive(true);
    }
    source.stop();
}

} // namespace radarline
