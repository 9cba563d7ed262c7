#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Behaviour.h"

namespace radarline {

class TextLabel;
struct Touch;

// The trackball: a finger dragged over its frame moves the two sight lines by its displacement from
// where the drag began, and the crosshair with them; the ball rolls a little with each movement. Only
// the first touch steers, and only in the right two-thirds of the screen, where the right thumb rests;
// nothing steers while the battle is paused.
class Kugla : public BehaviourOf<Kugla> {
public:
    SceneObject* pozicija = nullptr;
    SceneObject* rb2dVertical = nullptr;
    SceneObject* rb2dHorizontal = nullptr;
    TextLabel* txtPodaci = nullptr;
    // The player's trackball speed: scales the finger's travel when the battle starts. At 1 the
    // arithmetic is the standard one, to the bit.
    float sensitivity = 1;

    // The frame's name: only touches over it steer.
    static constexpr const char* kFrameName = "TraceBallOkvir";

    void start() override;
    void update() override;
    std::string_view typeName() const override { return "Kugla"; }
    void fields(FieldWalk& visit) override;

private:
    bool onFrame(const Touch& touch);
    void setAnchor(const Touch& touch);
    void followDrag(const Touch& touch);
    void rollBall(const Touch& touch);
    void placeCrosshair();

    float ScreenSize = 0;
    float ScreenWidth = 0;
    float startX1 = 0;
    float startY1 = 0;
    float lastX1 = 0;
    float lastY1 = 0;
    float startVerX = 0;
    float startHorY = 0;
    Vec3 touchPosWorld{};
    float GranicaXL = -580;
    float GranicaXD = 280;
    float GranicaYG = 510;
    float GranicaYD = -350;
};

} // namespace radarline
