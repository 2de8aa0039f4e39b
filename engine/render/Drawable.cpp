/*
 * Builds a drawable's mesh on demand and hands back the kept one while it still matches the
 * transform.
 */
#include "engine/render/Drawable.h"

const Mesh& Drawable::CurrentMesh() {
    const unsigned revision = GetTransform().Revision();
    if (isDirty || revision != builtForRevision) {
        mesh.Clear();
        BuildMesh(mesh);
        builtForRevision = revision;
        isDirty = false;
    }
    return mesh;
}
