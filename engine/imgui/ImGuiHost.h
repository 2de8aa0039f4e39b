#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class ImGuiPass;
class ImGuiMesh;
class Texture;
struct ImGuiContext;
struct ImDrawData;

/// Runs the immediate-mode GUI for the scene: once a frame it feeds the GUI the display size, the time, the
/// pointer and the keys, lets every `ImGuiPass` draw, and turns the GUI's draw commands into `ImGuiMesh`
/// drawables on child objects, in front of the camera that draws last. Each command keeps its clip and the GUI's
/// font page, which holds only the characters asked for through `ImGuiFont::Require`.
class ImGuiHost final : public Component {
public:
    ~ImGuiHost() override;

    /// The scene's host, made on a top-level object of its own when there is none.
    static ImGuiHost& Ensure();

    /// The live host; null when there is none.
    static ImGuiHost* Current();

    void Join(ImGuiPass& pass);
    void Leave(ImGuiPass& pass);

    /// The font page that the last frame drew with; null before the first frame.
    const std::shared_ptr<Texture>& FontPage() const { return fontPage; }

    /// The GUI's own state, for whoever needs to ask it something between frames.
    ImGuiContext* Context() const { return context; }

    /// The drawables of the last frame that hold triangles.
    std::vector<Ref<ImGuiMesh>> Meshes() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void RefreshFont();
    void RunPasses();
    void Show(const ImDrawData& data);
    ImGuiMesh& MeshAt(size_t index);

    ImGuiContext* context = nullptr;
    std::shared_ptr<Texture> fontPage;
    unsigned fontRevision = 0;
    std::vector<Ref<ImGuiPass>> passes;
    std::vector<Ref<ImGuiMesh>> meshes;
    bool wasTapHeld = false;
};
