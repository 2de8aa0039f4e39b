#pragma once

#include "engine/render/Drawable.h"

/// One draw command of the GUI: its triangles in world space, the GUI's font page and the command's clip.
class ImGuiMesh final : public Drawable {
public:
    /// Drawn after every canvas of the same camera.
    static constexpr int sortingOrder = 32000;

    /// The triangles that the next draw shows; the host fills it every frame.
    Mesh staged;
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;

    int SortingOrder() const override { return sortingOrder; }
    const Texture* MainTexture() const override { return texture.get(); }
    std::optional<Rect> ClipRect() const override { return clip; }

protected:
    void BuildMesh(Mesh& mesh) override;
};
