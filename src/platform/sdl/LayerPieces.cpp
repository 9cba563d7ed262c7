/*
 * Cuts a layer's pixels into screen-aligned square cells and turns them into quads in three
 * meshes, so that only cells of several colours need the texture. For each row of cells build()
 * first classifies each cell from its pixels, then joins neighbours that are alike and adds one
 * quad per run. Positions stay in screen pixels throughout; only the quads copied from the texture
 * carry texture coordinates. The meshes hold the result until the next build() or clear().
 */
#include "platform/sdl/LayerPieces.h"

#include <algorithm>
#include <vector>

namespace radarline {

namespace {

enum class CellKind { Empty, Plain, Mixed };

struct Cell {
    CellKind kind = CellKind::Empty;
    std::uint32_t colour = 0;

    // Cells that can share one quad.
    bool joins(const Cell& other) const {
        // Empty and Mixed cells join whatever their stored colour, which for them is merely the
        // first pixel. Plain cells must match in colour too, since a run is filled with the colour
        // of its first cell.
        return kind == other.kind && (kind != CellKind::Plain || colour == other.colour);
    }
};

SDL_Color sdlColour(std::uint32_t argb) {
    // Alpha sits in the top byte but comes last in SDL_Color: 0x80402010 gives r 0x40, g 0x20, b
    // 0x10, a 0x80. The channels are passed on as they are, still premultiplied.
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

void addQuad(TriangleMesh& mesh, int x0, int y0, int x1, int y1, SDL_Color colour) {
    // x1 and y1 lie one past the last pixel, so quads of neighbouring cells meet at an edge
    // without overlapping.
    const int a = mesh.addVertex(static_cast<float>(x0), static_cast<float>(y0), colour);
    const int b = mesh.addVertex(static_cast<float>(x1), static_cast<float>(y0), colour);
    const int c = mesh.addVertex(static_cast<float>(x1), static_cast<float>(y1), colour);
    const int d = mesh.addVertex(static_cast<float>(x0), static_cast<float>(y1), colour);
    mesh.addQuad(a, b, c, d);
}

// The texture covers `width` by `height` screen pixels from (`left`, `top`).
struct TextureArea {
    float left = 0;
    float top = 0;
    float width = 1;
    float height = 1;
};

void addCopiedQuad(TriangleMesh& mesh, int x0, int y0, int x1, int y1, const TextureArea& area) {
    const SDL_Color white{255, 255, 255, 255};
    const auto fx0 = static_cast<float>(x0);
    const auto fy0 = static_cast<float>(y0);
    const auto fx1 = static_cast<float>(x1);
    const auto fy1 = static_cast<float>(y1);
    // Texture coordinates are fractions of the whole texture, measured from where it lies on the
    // screen: with left 100 and width 200, a quad from x 112 to 128 takes u from 0.06 to 0.14.
    const float u0 = (fx0 - area.left) / area.width;
    const float v0 = (fy0 - area.top) / area.height;
    const float u1 = (fx1 - area.left) / area.width;
    const float v1 = (fy1 - area.top) / area.height;
    const int a = mesh.addVertex(fx0, fy0, white, u0, v0);
    const int b = mesh.addVertex(fx1, fy0, white, u1, v0);
    const int c = mesh.addVertex(fx1, fy1, white, u1, v1);
    const int d = mesh.addVertex(fx0, fy1, white, u0, v1);
    mesh.addQuad(a, b, c, d);
}

} // namespace

void LayerPieces::clear() {
    copied_.clear();
    opaque_.clear();
    translucent_.clear();
}

void LayerPieces::build(SDL_Rect bounds, std::span<const std::uint32_t> pixels, int textureWidth,
                        int textureHeight, int textureLeft, int textureTop) {
    const TextureArea area{static_cast<float>(textureLeft), static_cast<float>(textureTop),
                           static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
    // Emptied before the input is checked, so that refused input leaves no pieces of an earlier
    // picture.
    clear();
    if (bounds.w <= 0 || bounds.h <= 0 ||
        pixels.size() < static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h)) {
        return;
    }
    const int right = bounds.x + bounds.w;
    const int bottom = bounds.y + bounds.h;
    // Cells start on multiples of kCell across the screen, where the rasteriser's own blocks do.
    const int firstColumn = bounds.x / kCell;
    const int firstRow = bounds.y / kCell;
    // Rounds the right edge up to a whole cell. With bounds.x 20 and width 30, right is 50,
    // firstColumn is 1 and columns is 65 / 16 - 1 = 3: the cells are clipped to 20-32, 32-48 and
    // 48-50.
    const int columns = (right + kCell - 1) / kCell - firstColumn;
    // One buffer serves all rows of cells, as the first loop below overwrites each entry before
    // the second reads it.
    std::vector<Cell> row(static_cast<std::size_t>(columns));
    for (int cellY = firstRow * kCell; cellY < bottom; cellY += kCell) {
        const int y0 = std::max(cellY, bounds.y);
        const int y1 = std::min(cellY + kCell, bottom);
        for (int column = 0; column < columns; ++column) {
            const int x0 = std::max((firstColumn + column) * kCell, bounds.x);
            const int x1 = std::min((firstColumn + column + 1) * kCell, right);
            const std::uint32_t first =
                pixels[static_cast<std::size_t>(y0 - bounds.y) * static_cast<std::size_t>(bounds.w) +
                       static_cast<std::size_t>(x0 - bounds.x)];
            bool same = true;
            bool empty = true;
            // The two findings are independent: pixels with zero alpha but different colour bits
            // are empty without being the same. Once both are disproved the cell is Mixed whatever
            // follows, so its remaining lines are not read.
            for (int y = y0; y < y1 && (same || empty); ++y) {
                const std::uint32_t* line =
                    &pixels[static_cast<std::size_t>(y - bounds.y) * static_cast<std::size_t>(bounds.w)];
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = line[x - bounds.x];
                    same = same && p == first;
                    empty = empty && (p >> 24) == 0;
                }
            }
            Cell& cell = row[static_cast<std::size_t>(column)];
            // A pixel with no coverage adds nothing however its colour bits are set.
            cell.kind = empty ? CellKind::Empty : (same ? CellKind::Plain : CellKind::Mixed);
            cell.colour = first;
        }
        // Joins cells along the row only: two red cells, two Mixed ones and an Empty one give two
        // quads, as an Empty run matches neither branch below.
        for (int start = 0; start < columns;) {
            const Cell& cell = row[static_cast<std::size_t>(start)];
            int end = start + 1;
            while (end < columns && cell.joins(row[static_cast<std::size_t>(end)])) {
                ++end;
            }
            const int x0 = std::max((firstColumn + start) * kCell, bounds.x);
            const int x1 = std::min((firstColumn + end) * kCell, right);
            if (cell.kind == CellKind::Mixed) {
                addCopiedQuad(copied_, x0, y0, x1, y1, area);
            } else if (cell.kind == CellKind::Plain) {
                addQuad((cell.colour >> 24) == 255 ? opaque_ : translucent_, x0, y0, x1, y1,
                        sdlColour(cell.colour));
            }
            start = end;
        }
    }
}

} // namespace radarline
