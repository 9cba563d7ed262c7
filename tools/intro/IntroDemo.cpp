#include "intro/IntroDemo.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuLook.h"
#include "game/scenes/GameScenes.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <algorithm>
#include <string_view>

namespace radarline {

namespace {

constexpr std::uint64_t kSeed = 7;
// The battle runs this long before the first frame, so that an aircraft is on the scope.
constexpr float kPreRollSeconds = 3;
constexpr float kTitleSeconds = 2.5f;
// The thumb stays this far inside the trackball's rim, and moves at most this many pixels a frame.
constexpr float kThumbReach = 36;
constexpr float kThumbSpeed = 3.5f;
// Close enough to fire, in world units.
constexpr float kOnTarget = 12;
constexpr int kFireHoldFrames = 4;

// Returns the goal itself once it is within reach, which prevents overshoot and a division by zero
// when both points coincide. From (0, 0) to (10, 0) with most = 3.5 gives (3.5, 0).
Vec2 towards(Vec2 from, Vec2 to, float most) {
    const Vec2 gap = to - from;
    const float length = gap.length();
    return length <= most ? to : from + gap * (most / length);
}

// With reach 36 a gap of (60, 80), 100 long, shrinks to (21.6, 28.8) and clamped is set; a gap of
// exactly 36 passes unchanged.
Vec2 clampedAround(Vec2 centre, Vec2 point, float reach, bool& clamped) {
    const Vec2 gap = point - centre;
    const float length = gap.length();
    clamped = length > reach;
    return clamped ? centre + gap * (reach / length) : point;
}

bool endsWith(std::string_view text, std::string_view tail) {
    // The size test comes first: for a shorter text the subtraction would wrap and substr() would
    // throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

IntroDemo::IntroDemo(Settings settings, std::filesystem::path dataFolder)
    : settings_(settings), urls_(log_),
      engine_(PlatformServices{audio_, urls_, log_, std::move(dataFolder), NumberLocale{}}, kSeed) {
    screen_.width = settings_.width;
    screen_.height = settings_.height;
    // The clip is a picture of a 1080-line screen, shown scaled to the player's: its text is read at
    // that size, not at the clip's own pixels, so it keeps the game's proportions however small it is.
    screen_.density = static_cast<float>(settings_.height) / 1080;
    engine_.screen() = screen_;
    // Aircraft come every three seconds, so that the clip has one to shoot at from its start.
    game_.state.trajanjePauzeMin = 150;
    game_.state.trajanjePauzeMax = 150;
    registerGameScenes(engine_, game_);
}

Vec2 IntroDemo::trackballCentre() const {
    const SceneObject* ball = engine_.scene().find("Kugla");
    const Camera* camera = mainCamera(engine_.scene());
    if (ball == nullptr || camera == nullptr) {
        return {};
    }
    return camera->worldToScreen(ball->transform().position(), screen_);
}

const SceneObject* IntroDemo::target() const {
    // The first aircraft in the air: the oldest, so the thumb does not switch between two.
    for (const SceneObject* object : engine_.scene().objects()) {
        if (object->isLive() && endsWith(object->name(), "Move(Clone)")) {
            return object;
        }
    }
    return nullptr;
}

// Moves the crosshair by strokes of the thumb. A stroke starts at the ball's centre and notes
// where the crosshair was; the thumb's goal is that start plus the way to the aircraft, converted
// to pixels. At height 360 a pixel is worth 3 units, so 60 units need 20 pixels, while 150 need
// 50, more than the reach of 36: that stroke covers 108 units and a new one does the rest.
void IntroDemo::steer() {
    const SceneObject* aircraft = target();
    const SceneObject* crosshair = engine_.scene().find("Presek");
    thumb_.beginFrame();
    if (aircraft == nullptr || crosshair == nullptr) {
        if (thumbDown_) {
            thumb_.change(0, TouchPhase::Ended, thumbAt_);
            thumbDown_ = false;
        }
        return;
    }
    const Vec2 aim = aircraft->transform().position().xy();
    const Vec2 cross = crosshair->transform().position().xy();
    const Vec2 centre = trackballCentre();
    // A finger's travel moves the lines by 1080 / screen height units a pixel.
    const float unitsPerPixel = 1080.0f / static_cast<float>(settings_.height);
    if (!thumbDown_) {
        // Tighter than the firing distance: within 6 units no new stroke starts, while record()
        // already fires within 12.
        if ((aim - cross).length() < kOnTarget / 2) {
            return;
        }
        thumbDown_ = true;
        thumbAt_ = centre;
        strokeStart_ = centre;
        crosshairAtStroke_ = cross;
        thumb_.change(0, TouchPhase::Began, thumbAt_);
        return;
    }
    bool clamped = false;
    const Vec2 wanted = clampedAround(centre, strokeStart_ + (aim - crosshairAtStroke_) * (1 / unitsPerPixel),
                                      kThumbReach, clamped);
    thumbAt_ = towards(thumbAt_, wanted, kThumbSpeed);
    // Lifting waits until the thumb has reached the rim; on clamped alone, a far aircraft would
    // end the stroke one frame after it began. The full 36 pixels take 11 frames at 3.5 each.
    if (clamped && (thumbAt_ - wanted).length() < 0.01f) {
        // At the edge of the ball: lift, and take a new grip at its middle.
        thumb_.change(0, TouchPhase::Ended, thumbAt_);
        thumbDown_ = false;
        return;
    }
    thumb_.change(0, TouchPhase::Moved, thumbAt_);
}

// Queues the two halves of a button press: pressed in frame 120, it is released in frame 124.
// record() calls this before engine_.frame(), so the event is waiting when the engine advances.
void IntroDemo::press() {
    if (fireFrame_ == frames_) {
        engine_.ui().enqueue({UiAction::Kind::Press, "btnFire", 0, {}});
    } else if (fireFrame_ + kFireHoldFrames == frames_) {
        engine_.ui().enqueue({UiAction::Kind::Release, "btnFire", 0, {}});
    }
}

const char* IntroDemo::caption() const {
    switch (step_) {
    case Step::Title:
        return "HOW TO PLAY RADARLINE";
    case Step::Aim:
        return "DRAG THE TRACKBALL TO MOVE THE CROSSHAIR";
    case Step::Fire:
        return "FIRE LAUNCHES A HOMING INTERCEPTOR";
    case Step::Kill:
        return frames_ - killFrame_ < settings_.framesPerSecond * 2 ? "A KILL PAYS POINTS AND POWER"
                                                                    : "KEEP THEM OFF YOUR RADAR";
    }
    return "";
}

// Appends to the list that engine_.frame() has just filled, so the band and the ring lie over the
// scene.
void IntroDemo::drawOverlay(DrawList& list) const {
    using namespace menu_look;
    const auto width = static_cast<float>(settings_.width);
    const float band = static_cast<float>(settings_.height) * 0.09f;
    list.add(DrawRect{{width * 0.2f, 0}, {width * 0.8f, band}, Color{0, 12, 4, 220}, kPhosphorDim, 1});
    list.add(DrawText{caption(),
                      {width * 0.2f, 0},
                      {width * 0.8f, band},
                      band * 0.5f,
                      kPhosphor,
                      HAlign::Centre,
                      VAlign::Middle,
                      true});
    // The thumb: a ring where it touches, on the trackball or on FIRE.
    const Color thumb{230, 255, 235, 200};
    const float radius = static_cast<float>(settings_.height) * 0.035f;
    if (thumbDown_) {
        list.add(DrawCircle{thumbAt_, radius, 2, thumb});
    }
    // Both ends count, so the ring shows in five frames, from the press to the release.
    if (fireFrame_ >= 0 && frames_ >= fireFrame_ && frames_ <= fireFrame_ + kFireHoldFrames) {
        if (const SceneObject* fire = engine_.scene().find("btnFire")) {
            const Rect rect = UiSystem::screenRect(*fire, screen_);
            list.add(DrawCircle{rect.centre(), radius, 2, thumb});
        }
    }
}

// One object makes one take, since step_ and killFrame_ are not reset here. An error from the sink
// ends the recording and is returned as it came.
std::optional<std::string> IntroDemo::record(const FrameSink& sink) {
    if (!engine_.loadSceneNow("01")) {
        return "the battle scene is missing";
    }
    std::string error;
    const auto canvas = SoftwareCanvas::create(settings_.width, settings_.height, &error);
    if (!canvas) {
        return "cannot draw the demo: " + error;
    }
    const float frameSeconds = 1.0f / static_cast<float>(settings_.framesPerSecond);
    for (float t = 0; t < kPreRollSeconds; t += frameSeconds) {
        engine_.frame(frameSeconds);
    }
    const int fps = settings_.framesPerSecond;
    const auto longest = static_cast<int>(settings_.longestSeconds * static_cast<float>(fps));
    const auto afterKill = static_cast<int>(settings_.secondsAfterKill * static_cast<float>(fps));
    // Read after the pre-roll, so a hit scored before the first frame does not pass for the kill.
    const float hitsBefore = game_.state.Hits;
    DrawList picture;
    for (frames_ = 0; frames_ < longest; ++frames_) {
        switch (step_) {
        case Step::Title:
            if (frames_ >= static_cast<int>(kTitleSeconds * static_cast<float>(fps))) {
                step_ = Step::Aim;
                stepStart_ = frames_;
            }
            break;
        case Step::Aim: {
            const SceneObject* aircraft = target();
            const SceneObject* crosshair = engine_.scene().find("Presek");
            // Long enough on the caption to be read, and then only once the crosshair is on it.
            if (aircraft != nullptr && crosshair != nullptr && frames_ - stepStart_ > fps * 2 &&
                (aircraft->transform().position().xy() - crosshair->transform().position().xy()).length() <
                    kOnTarget) {
                step_ = Step::Fire;
                stepStart_ = frames_;
                // press() runs later in this same iteration and finds the two numbers equal, so
                // the shot goes out at once.
                fireFrame_ = frames_;
            }
            break;
        }
        case Step::Fire:
            if (game_.state.Hits > hitsBefore) {
                step_ = Step::Kill;
                killFrame_ = frames_;
            }
            break;
        case Step::Kill:
            break;
        }
        if (step_ == Step::Aim || step_ == Step::Fire) {
            steer();
        } else {
            thumb_.beginFrame();
            // Lifts the thumb once after the kill, when steer() no longer runs to do it.
            if (thumbDown_) {
                thumb_.change(0, TouchPhase::Ended, thumbAt_);
                thumbDown_ = false;
            }
        }
        engine_.input().setTouches(thumb_.touches());
        press();
        engine_.frame(frameSeconds, &picture);
        drawOverlay(picture);
        canvas->draw(picture);
        // With afterKill = 100 and the kill in frame 200, frame 299 is the last, as 299 - 200 + 1
        // = 100. The sink learns this together with the frame itself.
        const bool last =
            frames_ + 1 == longest || (killFrame_ >= 0 && frames_ - killFrame_ + 1 >= afterKill);
        if (auto sinkError = sink(canvas->rgba(), last)) {
            return sinkError;
        }
        if (last) {
            // The break skips the loop's own increment; without this a take of 75 frames would be
            // counted as 74.
            ++frames_;
            break;
        }
    }
    return std::nullopt;
}

} // namespace radarline
