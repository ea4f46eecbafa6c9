#pragma once
// The geometry a UI graphic produces: coloured, textured triangles in the graphic's local coordinates
// (the pivot at the origin, y up). Texture coordinates have (0,0) at the bottom-left of the texture.

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct UIVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

class Texture;

struct UIMesh {
    // A part of the mesh drawn with its own texture (a label with bold or resized runs uses one
    // font atlas per style). Sections are contiguous ranges of vertices and of indices; the indices
    // index the whole vertex list. A mesh without sections draws with its graphic's texture.
    struct Section {
        const Texture* texture = nullptr;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    std::vector<Section> sections;

    void Clear() {
        vertices.clear();
        indices.clear();
        sections.clear();
    }
    bool empty() const { return indices.empty(); }
    int AddVertex(Vector2 position, Color color, Vector2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // An axis-aligned quad; `uv` spans the same corners (min = bottom-left).
    void AddQuad(Rect r, Rect uv, Color color) {
        const int i = AddVertex({r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMin()});
        AddVertex({r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()});
        AddVertex({r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()});
        AddVertex({r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()});
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }
    // A quad from four vertices in order around it.
    void AddQuad(const UIVertex v[4]) {
        const int i = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k)
            vertices.push_back(v[k]);
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }
};

}  // namespace engine
