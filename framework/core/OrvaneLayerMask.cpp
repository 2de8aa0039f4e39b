#include "framework/core/OrvaneLayerMask.h"

#include "engine/scene/Scene.h"

int OrvaneLayerMask::NameToLayer(EOrvaneLayer layer) {
    return Scene::Get().LayerNumber(EnumName(layer));
}

int OrvaneLayerMask::CullingMask(EOrvaneLayer layer) {
    return static_cast<int>(1u << (static_cast<unsigned>(NameToLayer(layer)) & 31u));
}

EOrvaneLayer OrvaneLayerMask::LayerToName(int layer) {
    const std::string name = Scene::Get().LayerName(layer);
    for (const EOrvaneLayer known :
         {EOrvaneLayer::UI, EOrvaneLayer::UIRole, EOrvaneLayer::Role, EOrvaneLayer::Npc, EOrvaneLayer::TopUI})
        if (name == EnumName(known))
            return known;
    return EOrvaneLayer::Default;
}
