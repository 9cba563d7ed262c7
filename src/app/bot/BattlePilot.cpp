#include "app/bot/BattlePilot.h"

#include "game/names/ObjectNames.h"
#include "game/names/WidgetNames.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radarline {

namespace {

// The battle as a player learns it: the radar, how far the sight lines go, the trackball on the right.
constexpr Vec2 kRadar{-150, 75};
constexpr float kSightLeft = -580;
constexpr float kSightRight = 280;
constexpr float kSightBottom = -350;
constexpr float kSightTop = 510;
constexpr Vec2 kTrackball{560, -160};
constexpr float kTrackballRadius = 190;
// An interceptor covers about four units a step.
constexpr float kInterceptorSpeed = 4;
// Blips go dark between sweeps; a player keeps them in mind for a few seconds.
constexpr std::int64_t kAircraftMemory = 250;
constexpr std::int64_t kThreatMemory = 5;
constexpr float kOnTarget = 8;
// A ring of flares opens out from the radar with gaps that grow as it goes: released a dozen steps
// before a missile would strike, the ring is still tight where it meets it. The strike comes when the
// missile is 23 units off (the radar's body and its own).
constexpr float kStrikeDistance = 23;
constexpr float kFlareLeadSteps = 12;
// Missiles close on the radar; one inside this is worth an interceptor more than any aircraft.
constexpr float kThreatShootDistance = 260;
constexpr std::int64_t kFlareCooldown = 8;

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 clampLength(Vec2 v, float most) {
    const float l = length(v);
    return l > most ? v * (most / l) : v;
}

bool inSight(Vec2 p) {
    return p.x > kSightLeft + 4 && p.x < kSightRight - 4 && p.y > kSightBottom + 4 && p.y < kSightTop - 4;
}

} // namespace

void BattlePilot::begin() {
    aircraft_.clear();
    threats_.clear();
    lastFlares_ = -1000;
    paused_ = false;
    careless_ = moves_.chance(0.04f);
    pauseAt_ = moves_.chance(0.15f) ? moves_.dice.range(100, 2800) : -1;
    resumeAt_ = pauseAt_ + moves_.dice.range(10, 150);
    lookAwayAtEnd_ = moves_.chance(0.05f);
    const float by = moves_.dice.range(0.0f, 1.0f);
    pauseBy_ = by < 0.6f ? PauseBy::Button : by < 0.8f ? PauseBy::Back : PauseBy::FocusLoss;
    const float after = moves_.dice.range(0.0f, 1.0f);
    afterPause_ = after < 0.45f   ? AfterPause::Resume
                  : after < 0.6f  ? AfterPause::ResumeByBack
                  : after < 0.85f ? AfterPause::Restart
                                  : AfterPause::Menu;
    strokeSpeed_ = moves_.dice.range(25, 70);
    if (moves_.hands.fingerDown()) {
        moves_.hands.touchUp();
    }
}

void BattlePilot::look(std::int64_t frame) {
    auto update = [frame](std::map<std::uint64_t, Track>& tracks, const std::vector<PlayerView::Blip>& seen,
                          std::int64_t memory) {
        for (const PlayerView::Blip& blip : seen) {
            auto it = tracks.find(blip.id);
            if (it == tracks.end()) {
                tracks[blip.id] = Track{blip.at, {}, frame};
                continue;
            }
            Track& track = it->second;
            const auto gap = static_cast<float>(frame - track.seen);
            if (gap > 0) {
                track.velocity = (blip.at - track.at) * (1.0f / gap);
            }
            track.at = blip.at;
            track.seen = frame;
        }
        std::erase_if(tracks, [&](const auto& entry) { return frame - entry.second.seen > memory; });
    };
    update(aircraft_, moves_.view.litAircraft(), kAircraftMemory);
    update(threats_, moves_.view.threats(), kThreatMemory);
}

std::optional<Vec2> BattlePilot::chooseAim(std::int64_t frame) const {
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](const Track& track, float reach) {
        const Vec2 now = track.at + track.velocity * static_cast<float>(frame - track.seen);
        const float distance = length(now - kRadar);
        if (distance > reach) {
            return;
        }
        const Vec2 ahead = now + track.velocity * (distance / kInterceptorSpeed);
        if (inSight(ahead) && distance < bestDistance) {
            bestDistance = distance;
            best = ahead;
        }
    };
    if (!careless_) {
        for (const auto& [id, track] : threats_) {
            consider(track, kThreatShootDistance);
        }
        if (best) {
            return best;
        }
    }
    for (const auto& [id, track] : aircraft_) {
        consider(track, std::numeric_limits<float>::max());
    }
    return best;
}

void BattlePilot::steer(Vec2 crosshair, Vec2 aim) {
    BotHands& hands = moves_.hands;
    const Vec2 screen = moves_.view.screenSize();
    // The trackball moves a line one world unit per pixel of a screen 1080 pixels high.
    const float unitsPerDragPixel = 1080.0f / std::min(screen.x, screen.y);
    const Vec2 needed = (aim - crosshair) * (1.0f / unitsPerDragPixel);
    if (length(needed) < 0.5f) {
        return;
    }
    const std::optional<Vec2> centre = moves_.view.toScreen(kTrackball);
    if (!centre) {
        return;
    }
    const float radius = kTrackballRadius / moves_.view.unitsPerPixel();
    const Vec2 way = needed * (1.0f / length(needed));
    if (!hands.fingerDown()) {
        // Grab the ball on the side away from where it has to roll, for the longest stroke.
        hands.touchDown(*centre - way * (radius * 0.7f));
        return;
    }
    const Vec2 next = hands.fingerAt() + clampLength(needed, static_cast<float>(strokeSpeed_));
    if (length(next - *centre) > radius * 0.85f) {
        // The edge of the ball: lift and grab again, as a thumb does.
        hands.touchUp();
        return;
    }
    hands.touchMove(next);
}

void BattlePilot::defend(std::int64_t frame) {
    if (careless_ || frame - lastFlares_ < kFlareCooldown) {
        return;
    }
    for (const auto& [id, track] : threats_) {
        if (track.seen != frame) {
            continue;
        }
        const Vec2 toRadar = kRadar - track.at;
        const float closing = (track.velocity.x * toRadar.x + track.velocity.y * toRadar.y) / length(toRadar);
        if (closing <= 0 || (length(toRadar) - kStrikeDistance) / closing > kFlareLeadSteps) {
            continue;
        }
        const std::optional<double> power = moves_.shownNumber(widget_names::kPowerReadout);
        if (power && *power >= 1000 && moves_.press(widget_names::kFlaresButton)) {
            ++moves_.tally.flareRings;
            lastFlares_ = frame;
        }
        return;
    }
}

bool BattlePilot::pause() {
    switch (pauseBy_) {
    case PauseBy::Button:
        return moves_.pressDoing("RestartOnButton.pausedScene", {object_names::kPauseButton});
    case PauseBy::Back:
        // Back pauses only while the pause button would: not while the battle is being lost.
        if (!moves_.view.usable(object_names::kPauseButton)) {
            return false;
        }
        moves_.hands.back();
        ++moves_.tally.backPresses;
        return true;
    case PauseBy::FocusLoss:
        if (!moves_.view.usable(object_names::kPauseButton)) {
            return false;
        }
        moves_.hands.loseFocus();
        ++moves_.tally.focusLosses;
        return true;
    }
    return false;
}

bool BattlePilot::pauseMoves(std::int64_t frame) {
    if (frame == pauseAt_ && !paused_) {
        if (pause()) {
            paused_ = true;
            ++moves_.tally.pauses;
            if (moves_.hands.fingerDown()) {
                moves_.hands.touchUp();
            }
        }
        return paused_;
    }
    if (!paused_) {
        return false;
    }
    if (frame < resumeAt_) {
        tryTheControlsWhilePaused(frame - pauseAt_);
        return true;
    }
    paused_ = false;
    switch (afterPause_) {
    case AfterPause::Resume:
        moves_.pressDoing("RestartOnButton.unpausedScene");
        break;
    case AfterPause::ResumeByBack:
        moves_.hands.back();
        ++moves_.tally.backPresses;
        break;
    case AfterPause::Restart:
        if (moves_.pressDoing("RestartOnButton.restartSceneOnButton")) {
            ++moves_.tally.restarts;
        }
        break;
    case AfterPause::Menu:
        if (moves_.pressDoing("RestartOnButton.QuitApp")) {
            ++moves_.tally.menuQuits;
        }
        break;
    }
    return true;
}

void BattlePilot::tryTheControlsWhilePaused(std::int64_t framesPaused) {
    // A player fiddles with the battle under the pause panel: none of it may change anything (the soak
    // checks see to that). Pressed whatever they look like, as a thumb would; no dice are thrown, so the
    // battle after the pause goes as it would have.
    BotHands& hands = moves_.hands;
    switch (framesPaused) {
    case 1:
        hands.click(widget_names::kFireButton);
        hands.click(widget_names::kFlaresButton);
        if (const std::optional<Vec2> fire = moves_.view.centreOf(widget_names::kFireButton)) {
            hands.touchDown(*fire);
        }
        ++moves_.tally.pausedTries;
        break;
    case 2:
    case 7:
        hands.touchUp();
        break;
    case 3:
        if (const std::optional<Vec2> ball = moves_.view.toScreen(kTrackball)) {
            hands.touchDown(*ball);
        }
        break;
    case 4:
    case 5:
    case 6:
        hands.touchMove(hands.fingerAt() + Vec2{-40, 30});
        break;
    default:
        break;
    }
}

bool BattlePilot::lookAwayAsTheDayEnds() {
    // The clock shows hundredths: at one step's worth left, the next frame may be the day's last. Until
    // it is, each look away pauses the battle and back resumes it.
    const std::optional<double> left = moves_.shownNumber(widget_names::kTimeReadout);
    if (!lookAwayAtEnd_ || !left || *left <= 0 || *left > 0.021) {
        return false;
    }
    if (moves_.view.shown(object_names::kPausePanel)) {
        moves_.hands.back();
        ++moves_.tally.backPresses;
    } else {
        moves_.hands.loseFocus();
        ++moves_.tally.focusLosses;
    }
    return true;
}

void BattlePilot::act(std::int64_t frame) {
    look(frame);
    if (pauseMoves(frame) || lookAwayAsTheDayEnds()) {
        return;
    }
    defend(frame);
    const std::optional<Vec2> crosshair = moves_.view.crosshair();
    if (!crosshair) {
        return;
    }
    const std::optional<Vec2> aim = chooseAim(frame);
    if (!aim) {
        if (moves_.hands.fingerDown()) {
            moves_.hands.touchUp();
        }
        return;
    }
    steer(*crosshair, *aim);
    const float off = length(*aim - *crosshair);
    const std::optional<double> missiles = moves_.shownNumber(widget_names::kMissilesLeftReadout);
    // A little hesitation, as a thumb has, so that shots do not all land on the first frame on target.
    if (off < kOnTarget && missiles && *missiles > 0 && moves_.view.usable(widget_names::kFireButton) &&
        moves_.chance(0.5f)) {
        moves_.hands.click(widget_names::kFireButton);
        ++moves_.tally.shots;
    }
}

} // namespace radarline
