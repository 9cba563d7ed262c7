#pragma once

#include <SDL.h>

#include <vector>

namespace radarline {

// Coloured triangles waiting for one SDL_RenderGeometry call, in SDL's pixel space (y down).
class TriangleMesh {
public:
    void clear() {
        vertices_.clear();
        indices_.clear();
    }
    bool empty() const { return indices_.empty(); }

    int addVertex(float x, float y, SDL_Color color) {
        vertices_.push_back(SDL_Vertex{SDL_FPoint{x, y}, color, SDL_FPoint{0, 0}});
        return static_cast<int>(vertices_.size()) - 1;
    }
    // A corner that also picks a point of a texture, in 0..1 across it.
    int addVertex(float x, float y, SDL_Color color, float u, float v) {
        vertices_.push_back(SDL_Vertex{SDL_FPoint{x, y}, color, SDL_FPoint{u, v}});
        return static_cast<int>(vertices_.size()) - 1;
    }
    void addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void addQuad(int a, int b, int c, int d) {
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }

    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace radarline
