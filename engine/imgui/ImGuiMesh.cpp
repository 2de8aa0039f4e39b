/*
 * Copies the host's staged triangles, leaving them for its emptiness checks.
 */
#include "engine/imgui/ImGuiMesh.h"

void ImGuiMesh::BuildMesh(Mesh& mesh) {
    mesh.vertices.assign(staged.vertices.begin(), staged.vertices.end());
    mesh.indices.assign(staged.indices.begin(), staged.indices.end());
}
