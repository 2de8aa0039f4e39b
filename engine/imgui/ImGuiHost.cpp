/*
 * Keeps one GUI context per host and turns each frame's GUI output into pooled meshes. Passes
 * enter and leave a list; LateUpdate then makes the context current, brings the font page up to
 * date, fills in the GUI's input and calls the passes between NewFrame and Render. Show copies the
 * resulting draw data into meshes that are reused by index from frame to frame. The shared `live`
 * reference is how passes find their host.
 */
#include "engine/imgui/ImGuiHost.h"

#include "engine/base/Log.h"
#include "engine/imgui/ImGuiFont.h"
#include "engine/imgui/ImGuiInput.h"
#include "engine/imgui/ImGuiMesh.h"
#include "engine/imgui/ImGuiPass.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Display.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace {

Ref<ImGuiHost> live;

/// The camera that draws last, and so on top of everything; null when none is enabled.
Camera* TopCamera() {
    const std::vector<Camera*>& cameras = Camera::All();
    return cameras.empty() ? nullptr : cameras.back();
}

// Gives the GUI meshes a layer that the camera draws: one that sees only layers 5 and 8 yields 5.
// A camera that sees none falls back to 0.
int FirstLayerSeenBy(const Camera& camera) {
    for (int layer = 0; layer < 32; ++layer)
        if (camera.Sees(layer))
            return layer;
    return 0;
}

void LogRecovery(void* /*user*/, const char* format, ...) {
    Log::Warning("The GUI closed what a failed pass left open: {0}", format);
}

} // namespace

ImGuiHost::~ImGuiHost() {
    if (context)
        ImGui::DestroyContext(context);
}

ImGuiHost& ImGuiHost::Ensure() {
    if (!live)
        live = SceneObject::Create("ImGuiHost")->AddComponent<ImGuiHost>();
    return *live;
}

ImGuiHost* ImGuiHost::Current() {
    return live.Get();
}

void ImGuiHost::Join(ImGuiPass& pass) {
    // Leaving first keeps a pass in the list at most once; joining again moves it to the end, so
    // it runs last.
    Leave(pass);
    passes.emplace_back(&pass);
}

void ImGuiHost::Leave(ImGuiPass& pass) {
    std::erase_if(passes, [&pass](const Ref<ImGuiPass>& each) { return !each || each.Get() == &pass; });
}

std::vector<Ref<ImGuiMesh>> ImGuiHost::Meshes() const {
    std::vector<Ref<ImGuiMesh>> shown;
    for (const Ref<ImGuiMesh>& mesh : meshes)
        if (mesh && !mesh->staged.IsEmpty())
            shown.push_back(mesh);
    return shown;
}

void ImGuiHost::Awake() {
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGuiInput::MapKeys(io);
    // A further host does not displace the first, and OnDestroy clears `live` only for the host it
    // points to.
    if (!live)
        live = this;
}

void ImGuiHost::OnDestroy() {
    if (live.Get() == this)
        live = nullptr;
}

void ImGuiHost::RefreshFont() {
    // Rebuilds only when there is no page yet or the revision has moved on. This has to happen
    // before NewFrame, because Dear ImGui locks the font atlas until the frame ends.
    if (fontPage && fontRevision == ImGuiFont::Revision())
        return;
    fontRevision = ImGuiFont::Revision();
    fontPage = ImGuiFont::Build(*ImGui::GetIO().Fonts, Font::Get());
}

void ImGuiHost::LateUpdate() {
    ImGui::SetCurrentContext(context);
    std::erase_if(passes, [](const Ref<ImGuiPass>& pass) { return !pass; });
    RefreshFont();
    ImGuiIO& io = ImGui::GetIO();
    const Display& display = Display::Get();
    io.DisplaySize = ImVec2(static_cast<float>(display.Width()), static_cast<float>(display.Height()));
    // Dear ImGui asserts that the time step is positive, so a step of 0 is raised to 1/600 of a
    // second.
    io.DeltaTime = std::max(Time::Get().UnscaledDeltaTime(), 1.0f / 600);
    ImGuiInput::Feed(io, Input::Get(), static_cast<float>(display.Height()));
    ImGui::NewFrame();
    RunPasses();
    ImGui::Render();
    Show(*ImGui::GetDrawData());
}

void ImGuiHost::RunPasses() {
    // A pass may destroy objects, its own included, so it walks a copy.
    const std::vector<Ref<ImGuiPass>> running = passes;
    for (const Ref<ImGuiPass>& pass : running) {
        // An earlier pass in this same loop may have destroyed or disabled this one.
        if (!pass || !pass->IsActiveAndEnabled())
            continue;
        try {
            pass->OnGUI();
        } catch (const std::exception& error) {
            Log::Error("A GUI pass failed: {0}", error.what());
            // Closes the windows and stacks that the exception left open, so that the remaining
            // passes can still draw and Render finds Begin and End balanced.
            ImGui::ErrorCheckEndFrameRecover(LogRecovery);
        }
    }
}

// Grows the pool up to `index` and replaces a mesh that was destroyed meanwhile. With two meshes,
// index 2 appends a third, while a dead entry at index 1 is refilled in place.
ImGuiMesh& ImGuiHost::MeshAt(size_t index) {
    while (meshes.size() <= index || !meshes[index]) {
        Ref<ImGuiMesh> made = SceneObject::Create("ImGuiDraw", &Object())->AddComponent<ImGuiMesh>();
        if (meshes.size() <= index)
            meshes.push_back(made);
        else
            meshes[index] = made;
    }
    return *meshes[index];
}

void ImGuiHost::Show(const ImDrawData& data) {
    Camera* camera = TopCamera();
    size_t used = 0;
    const float height = data.DisplaySize.y;
    const auto toWorld = [camera, height](ImVec2 point) {
        // The GUI counts y from the top and the camera from the bottom: at height 600, a point at
        // y 50 becomes 550.
        return camera->ScreenToWorldPoint(Vec3(point.x, height - point.y, 1));
    };
    // Without a camera the loop is skipped and `used` stays 0, so the cleanup at the end empties
    // every mesh and `toWorld` is not called.
    for (int list = 0; camera && list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0)
                continue;
            ImGuiMesh& mesh = MeshAt(used++);
            mesh.Object().layer = FirstLayerSeenBy(*camera);
            mesh.texture = fontPage;
            // ClipRect holds left, top, right and bottom in x, y, z and w. After the flip the
            // bottom edge is the lower one, so w goes with the low corner and y with the high one.
            const Vec3 low = toWorld(ImVec2(command.ClipRect.x, command.ClipRect.w));
            const Vec3 high = toWorld(ImVec2(command.ClipRect.z, command.ClipRect.y));
            mesh.clip = Rect::FromCorners(Vec2(low), Vec2(high));
            Mesh& staged = mesh.staged;
            staged.Clear();
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                // Indices count from the command's own VtxOffset. Each index gets a vertex of its
                // own, so a quad of 4 shared vertices and 6 indices is staged as 6 vertices
                // numbered 0 to 5.
                const ImDrawVert& from =
                    commands.VtxBuffer[command.VtxOffset + commands.IdxBuffer[command.IdxOffset + i]];
                Vertex vertex;
                vertex.position = toWorld(from.pos);
                vertex.uv = Vec2(from.uv.x, 1 - from.uv.y);
                vertex.color = {static_cast<uint8_t>(from.col), static_cast<uint8_t>(from.col >> 8),
                                static_cast<uint8_t>(from.col >> 16), static_cast<uint8_t>(from.col >> 24)};
                staged.vertices.push_back(vertex);
                staged.indices.push_back(i);
            }
            mesh.SetDirty();
        }
    }
    // Empties what a busier frame left behind: after 5 commands and then 3, meshes 3 and 4 are
    // cleared but stay in the pool. Those already empty are not marked dirty again.
    for (size_t i = used; i < meshes.size(); ++i)
        if (meshes[i] && !meshes[i]->staged.IsEmpty()) {
            meshes[i]->staged.Clear();
            meshes[i]->SetDirty();
        }
}
