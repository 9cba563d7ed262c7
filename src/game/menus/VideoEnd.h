#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

class TextLabel;
class VideoPlayer;

// The intro video: plays on its own object, uncovers the picture that shows it after the first second,
// and shows the credits when it ends.
class VideoEnd : public BehaviourOf<VideoEnd> {
public:
    // Seconds of frame time since the object started.
    float vreme = 0;
    TextLabel* txtCredits = nullptr;
    SceneObject* rawImage = nullptr;

    void start() override;
    void update() override;
    void OnMovieFinished(VideoPlayer& source);

    std::string_view typeName() const override { return "VideoEnd"; }
    void fields(FieldWalk& visit) override;

private:
    VideoPlayer* m_VideoPlayer = nullptr;
};

} // namespace radarline
