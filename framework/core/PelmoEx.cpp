#include "framework/core/PelmoEx.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/UIGrey.h"

#include <stdexcept>

namespace {

int RequireLayer(EOrvaneLayer layer) {
    const int number = OrvaneLayerMask::NameToLayer(layer);
    if (number < 0)
        throw std::out_of_range(Format("the engine has no layer named {0}", EnumName(layer)));
    return number;
}

void SetLayerBelow(SceneObject& parent, int layer) {
    for (const auto& child : parent.Children()) {
        child->layer = layer;
        SetLayerBelow(*child, layer);
    }
}

} // namespace

void PelmoEx::SetActiveEx(const Ref<Component>& component, bool b) {
    if (component)
        component->Object().SetActive(b);
}

bool PelmoEx::GetActiveEx(const Ref<Component>& component) {
    return component && component->Object().ActiveSelf();
}

void PelmoEx::SetLayer(SceneObject& go, EOrvaneLayer layer, bool isChild) {
    go.layer = RequireLayer(layer);
    if (isChild)
        SetChildLayer(go, layer);
}

void PelmoEx::SetChildLayer(SceneObject& parent, EOrvaneLayer layer) {
    SetLayerBelow(parent, RequireLayer(layer));
}

Transform* PelmoEx::rectTransform(const Ref<Component>& component) {
    return component && component->GetTransform().IsRect() ? &component->GetTransform() : nullptr;
}

void PelmoEx::StopAllCoroutines(SceneObject& go) {
    if (!go.Components().empty())
        go.Components().front()->StopAllRoutines();
}

void PelmoEx::SetParent(SceneObject& go, const Ref<SceneObject>& parent) {
    go.SetParent(parent, true);
}

void PelmoEx::RemoveChild(SceneObject& parent) {
    for (const auto& child : parent.Children())
        child->Destroy();
}

void PelmoEx::DelChildren(SceneObject& parent) {
    RemoveChild(parent);
}

Vec4 PelmoEx::GetWorldCorners(const SceneObject& go) {
    if (!go.transform.IsRect())
        return Vec4(0);
    const auto corners = go.transform.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

void PelmoEx::StopTwindle(SceneObject& go) {
    for (const auto& child : go.Children())
        KillTweens(*child);
    KillTweens(go);
}

void PelmoEx::AddListener(const Ref<Button>& button, Action<> action) {
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void PelmoEx::AddListener(const Ref<Toggle>& toggle, Action<bool> action) {
    if (!toggle)
        return;
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener(std::move(action));
}

void PelmoEx::SetGrey(SceneObject& go, bool isApply) {
    const Ref<UIGrey> grey = AddAndGetComponent<UIGrey>(go);
    if (isApply)
        grey->Apply();
    else
        grey->UnApply();
}
