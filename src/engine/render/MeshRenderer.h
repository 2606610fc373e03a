#pragma once
// MeshRenderer: draws triangles set by code (a skeletal runtime fills it each
// frame), in the object's local space, transformed by the object's transform.
//
// The mesh is a list of parts drawn in list order; each part has its own
// texture (nullptr: untextured), blend mode, vertices and triangle indices
// (three per triangle; when empty, every three vertices make a triangle).
// Vertex colours are multiplied by material colour * color. The draw list
// gets one entry of kind Mesh for the whole renderer.
#include <memory>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct MeshVertex {
  Vec2 position;  // object-local world units
  Vec2 uv;        // 0..1, top-left origin
  Color color = Color::White();
};

struct MeshPart {
  std::shared_ptr<Texture2D> texture;
  BlendMode blendMode = BlendMode::Alpha;
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
};

class MeshRenderer : public Renderable {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  std::vector<MeshPart> parts;
  Color color = Color::White();

  // Empties the mesh. The parts' buffers are kept for the next AddPart, so
  // a mesh refilled every frame allocates nothing once it has grown.
  void Clear();
  MeshPart& AddPart(std::shared_ptr<Texture2D> texture, BlendMode blend = BlendMode::Alpha);
  // Adds a textured quad: local corners bl, tl, tr, br and a uv rect (x, y =
  // top-left in uv space); a convenience for region attachments.
  void AddQuad(MeshPart& part, const Vec2 corners[4], const Rect& uv, Color c = Color::White());

  // Bounds of all vertices in local space, and in world space.
  Rect localBounds() const;
  Rect bounds() const override;
  bool HasContent() const override;
  void Draw(RenderContext& ctx) const override;

 private:
  // Emptied parts waiting to be filled again.
  std::vector<MeshPart> spareParts_;
  // Draw's screen-space vertices, all parts one after another. A copy (a
  // cloned mesh) starts empty with the room of the one it copies, so that
  // its first draw in play does not allocate either.
  struct ScreenVertices {
    std::vector<Vertex2D> list;
    ScreenVertices() = default;
    ScreenVertices(const ScreenVertices& other) { list.reserve(other.list.capacity()); }
    ScreenVertices& operator=(const ScreenVertices& other) {
      if (list.capacity() < other.list.capacity()) list.reserve(other.list.capacity());
      list.clear();
      return *this;
    }
  };
  mutable ScreenVertices screenVertices_;
  size_t vertexCount_ = 0;  // added by AddQuad since the last Clear
};

}  // namespace engine
