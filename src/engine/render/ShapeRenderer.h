#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Affine2.h"
#include "engine/render/Shape.h"
#include "engine/render/WorldDrawable.h"

#include <vector>

namespace radarline {

enum class LineUnits { Pixels, World };

// World-space vector art on a scene object: lines, circles, polygons, sectors and text in the object's
// local units, drawn through the main camera.
class ShapeRenderer : public ComponentOf<ShapeRenderer, WorldDrawable> {
public:
    std::vector<Shape> shapes;
    // Multiplies every shape's alpha.
    float alpha = 1;
    // When set, the shapes show only as brightly as that animator is lit: a radar blip that lights when
    // the sweep passes and fades. A copy of a template points at the copy's own animator.
    Animator* glowFrom = nullptr;
    // Pixels by default; World makes line widths scale with the object and the zoom.
    LineUnits lineUnits = LineUnits::Pixels;

    template <typename S> ShapeRenderer& add(S shape) {
        shapes.emplace_back(std::move(shape));
        return *this;
    }

    // alpha, times the glow when there is one.
    float effectiveAlpha() const;

    void draw(WorldPainter& painter) const override;
    void visitReferences(ReferenceVisitor& visit) override { visit(glowFrom); }

    // Arc segments per full turn: fine enough to look round on a phone.
    static constexpr int kSegmentsPerTurn = 72;
};

} // namespace radarline
