#include "game/battle/Kugla.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"

namespace radarline {

void Kugla::fields(FieldWalk& visit) {
    visit("pozicija", pozicija);
    visit("rb2dVertical", rb2dVertical);
    visit("rb2dHorizontal", rb2dHorizontal);
    visit("txtPodaci", txtPodaci);
    visit("ScreenSize", ScreenSize);
    visit("ScreenWidth", ScreenWidth);
    visit("startX1", startX1);
    visit("startY1", startY1);
    visit("lastX1", lastX1);
    visit("lastY1", lastY1);
    visit("startVerX", startVerX);
    visit("startHorY", startHorY);
    visit("touchPosWorld", touchPosWorld);
    visit("GranicaXL", GranicaXL);
    visit("GranicaXD", GranicaXD);
    visit("GranicaYG", GranicaYG);
    visit("GranicaYD", GranicaYD);
}

void Kugla::start() {
    // A finger's travel is measured in units of a screen 1080 pixels high: one such unit moves a line
    // by one world unit, whatever the device.
    const Screen& screen = engine().screen();
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    if (height >= width) {
        ScreenSize = 1080.0f / width;
        ScreenWidth = height;
    } else {
        ScreenSize = 1080.0f / height;
        ScreenWidth = width;
    }
    // The player's speed: 1 leaves the standard arithmetic as it is.
    ScreenSize *= sensitivity;
}

bool Kugla::onFrame(const Touch& touch) {
    const Camera* camera = mainCamera(scene());
    if (camera == nullptr) {
        return false;
    }
    touchPosWorld = camera->screenToWorld(touch.position, engine().screen());
    // The camera looks straight at the plane, so the ray along its view finds what lies under the point.
    const Collider* hit = scene().physics().overlapPoint(touchPosWorld.xy());
    return hit != nullptr && hit->owner().name() == kFrameName;
}

void Kugla::setAnchor(const Touch& touch) {
    startX1 = touch.position.x;
    startY1 = touch.position.y;
    lastX1 = touch.position.x;
    lastY1 = touch.position.y;
    if (rb2dVertical != nullptr) {
        startVerX = rb2dVertical->transform().position().x;
    }
    if (rb2dHorizontal != nullptr) {
        startHorY = rb2dHorizontal->transform().position().y;
    }
}

void Kugla::placeCrosshair() {
    if (pozicija != nullptr && rb2dVertical != nullptr && rb2dHorizontal != nullptr) {
        pozicija->transform().setPosition(
            {rb2dVertical->transform().position().x, rb2dHorizontal->transform().position().y, 0});
    }
}

void Kugla::update() {
    // A paused battle stands still: a thumb left on the ball, or one that lands on it under the pause
    // panel, steers nothing. The drag is forgotten, so that once the battle runs again the lines follow
    // the thumb from where it is then rather than jump by what it did under the panel.
    if (engine().clock().timeScale() == 0) {
        startX1 = 0;
        startY1 = 0;
        return;
    }
    const Touch* first = engine().input().touch(0);
    if (first == nullptr) {
        return;
    }
    const Touch& touch = *first;
    // The left third belongs to the launcher's buttons.
    if (!(touch.position.x > ScreenWidth / 3)) {
        return;
    }
    if (touch.phase == TouchPhase::Began && onFrame(touch)) {
        setAnchor(touch);
    }
    if (touch.phase == TouchPhase::Ended) {
        placeCrosshair();
        startX1 = 0;
        startY1 = 0;
    }
    if (touch.phase != TouchPhase::Moved) {
        return;
    }
    // Off the frame the lines freeze where they are; back on it they jump to anchor plus the whole
    // displacement.
    if (!onFrame(touch)) {
        return;
    }
    if (startX1 == 0 && startY1 == 0) {
        setAnchor(touch);
    }
    followDrag(touch);
    rollBall(touch);
    lastX1 = touch.position.x;
    lastY1 = touch.position.y;
    placeCrosshair();
}

void Kugla::followDrag(const Touch& touch) {
    const float dx = (touch.position.x - startX1) * ScreenSize;
    const float dy = (touch.position.y - startY1) * ScreenSize;
    // The bounds are tested before the move and the move is not clamped: one step may carry a line past
    // its bound, after which only a displacement back inwards moves it again.
    if (rb2dVertical != nullptr) {
        const Vec3 at = rb2dVertical->transform().position();
        if ((dx < 0 && at.x > GranicaXL) || (dx > 0 && at.x < GranicaXD)) {
            rb2dVertical->transform().setPosition({startVerX + dx, at.y, 0});
        }
    }
    if (rb2dHorizontal != nullptr) {
        const Vec3 at = rb2dHorizontal->transform().position();
        if ((dy < 0 && at.y > GranicaYD) || (dy > 0 && at.y < GranicaYG)) {
            rb2dHorizontal->transform().setPosition({at.x, startHorY + dy, 0});
        }
    }
}

void Kugla::rollBall(const Touch& touch) {
    const float moveX = touch.position.x - lastX1;
    const float moveY = touch.position.y - lastY1;
    Transform& ball = transform();
    if (moveX < 0) {
        ball.rotate({0, 1, 0}, 2, Space::World);
    } else if (moveX > 0) {
        ball.rotate({0, 1, 0}, -2, Space::World);
    }
    if (moveY < 0) {
        ball.rotate({1, 0, 0}, -2, Space::World);
    } else if (moveY > 0) {
        ball.rotate({1, 0, 0}, 2, Space::World);
    }
}

} // namespace radarline
