#include "game/menus/GameIcon.h"

#include "game/battle/BattleLayout.h"
#include "game/enemies/EnemyLookParts.h"

#include <cmath>

namespace radarline {

namespace {

using battle_layout::kPhosphor;
using battle_layout::kPhosphorDim;
using battle_layout::kPhosphorFaint;

constexpr float kPi = 3.14159265f;
// The sweep's arm, and how far back its afterglow reaches, in degrees.
constexpr float kArmDegrees = 50;
constexpr float kGlowDegrees = 110;
constexpr int kGlowSteps = 24;

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float a = degrees * kPi / 180;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

} // namespace

DrawList drawGameIcon(int size) {
    const auto s = static_cast<float>(size);
    const Vec2 centre{s / 2, s / 2};
    const float radius = s * 0.46f;
    // Lines stay at least a pixel wide on the smallest icon.
    const float line = std::max(1.0f, s / 96);

    DrawList list;
    list.clear = Color{0, 0, 0, 0};
    list.add(DrawCircle{centre, radius, 0, Color{3, 20, 10, 255}});
    for (float ring : {0.33f, 0.66f}) {
        list.add(DrawCircle{centre, radius * ring, line, kPhosphorFaint});
    }
    list.add(DrawLine{{centre.x - radius, centre.y}, {centre.x + radius, centre.y}, line, kPhosphorFaint});
    list.add(DrawLine{{centre.x, centre.y - radius}, {centre.x, centre.y + radius}, line, kPhosphorFaint});

    // The afterglow fades from the arm back against the sweep's turn.
    DrawGradientFan glow;
    glow.centre = centre;
    glow.blend = Blend::Add;
    for (int i = 0; i <= kGlowSteps; ++i) {
        const float back = static_cast<float>(i) / kGlowSteps;
        glow.rim.push_back(onCircle(centre, radius, kArmDegrees + kGlowDegrees * back));
        glow.colors.push_back(kPhosphor.withAlpha(0.8f * (1 - back)));
    }
    list.add(std::move(glow));
    list.add(DrawLine{centre, onCircle(centre, radius, kArmDegrees), line * 2.5f, Color{200, 255, 210, 255},
                      Blend::Add});

    // Returns just passed by the sweep glow brightest.
    list.add(DrawCircle{onCircle(centre, radius * 0.55f, 75), s * 0.045f, 0, kPhosphor, Blend::Add});
    list.add(DrawCircle{onCircle(centre, radius * 0.78f, 128), s * 0.035f, 0, kPhosphorDim, Blend::Add});
    list.add(
        DrawCircle{onCircle(centre, radius * 0.42f, 215), s * 0.04f, 0, enemy_looks::kMissile, Blend::Add});

    list.add(DrawCircle{centre, radius, line * 2.5f, kPhosphor});
    list.add(DrawCircle{centre, s * 0.03f, 0, kPhosphor});
    return list;
}

} // namespace radarline
