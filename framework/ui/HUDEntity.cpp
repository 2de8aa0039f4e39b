/*
 * Carries a display item from its template to the screen and away again. `Init` requests the
 * instance, `OnInstance` links item and instance to each other, and `Update` then copies the bound
 * position onto the instance until `Close` cuts the link. Type, binding and offset are stored on
 * the item, so they can be set before the instance exists.
 */
#include "framework/ui/HUDEntity.h"

#include "engine/base/Log.h"
#include "engine/scene/Display.h"
#include "framework/core/PelmoEx.h"
#include "framework/core/VintaroSimple.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/HUDObject.h"

HUDEntity::HUDEntity(std::string perfabName, std::shared_ptr<HUDParameter> parameter)
    : _perfabName(std::move(perfabName)), _parameter(std::move(parameter)) {}

void HUDEntity::Init() {
    if (!_perfabName.empty()) {
        // Raised before the request because an instance may arrive within the call, and
        // `OnInstance` must then have the last word. Raised afterwards, the flag would stay set
        // and the group would skip the item from then on.
        isLoading = true;
        // An instance that arrives after the item has closed or gone is not left behind.
        const auto arrived = [this, life = Life()](Ref<SceneObject> instance) {
            if (life.IsAlive() && !isClosed)
                OnInstance(instance);
            else
                Discard(instance);
        };
        VintaroSimple::Instance().InstantiateAndLoadAsync(_perfabName, arrived, Weak([this] { isLoading = false; }));
    }
    OnInit();
}

void HUDEntity::OnInstance(const Ref<SceneObject>& instance) {
    isLoading = false;
    hudObj = PelmoEx::AddAndGetComponent<HUDObject>(*instance);
    hudObj->entity = this;
    // Applies the type chosen while the instance was loading, when `SetType` could only store it.
    SetType(_type);
}

void HUDEntity::Discard(const Ref<SceneObject>& instance) {
    const Ref<HUDObject> shown = instance ? instance->GetComponent<HUDObject>() : Ref<HUDObject>();
    // An instance whose `HUDObject` still names an item is on show for that item and stays
    // untouched.
    if (instance && !(shown && shown->entity))
        VintaroSimple::Instance().ReleaseInstance(instance);
}

void HUDEntity::SetType(HUDType type) {
    _type = type;
    if (!hudObj)
        return;
    SceneObject& instance = hudObj->Object();
    HUDManager& manager = HUDManager::Instance();
    if (type == HUDType::HUD) {
        instance.SetParent(manager.hudRoot, false);
        PelmoEx::SetLayer(instance, EOrvaneLayer::HUD, true);
    } else {
        instance.SetParent(manager.canvas ? Ref<SceneObject>(&manager.canvas->Object()) : Ref<SceneObject>(), false);
        PelmoEx::SetLayer(instance, EOrvaneLayer::UI, true);
    }
    instance.transform.SetLocalScale(1);
}

void HUDEntity::BindPelmo(Ref<SceneObject> object, Vec3 position) {
    if (!object) {
        Log::Error("绑定对象无效！");
        return;
    }
    bindPelmo = object;
    // An object at (10, 0, 5) and a position of (10, 2, 5) give the offset (0, 2, 0). The position
    // (0, 0, 0) means no offset, not the world origin.
    distance = position == Vec3(0) ? Vec3(0) : position - object->transform.Position();
    OnBind(*object);
}

void HUDEntity::UnBindPelmo() {
    bindPelmo = nullptr;
    distance = Vec3(0);
    OnUnBind();
}

void HUDEntity::ChangeBindPelmo(Ref<SceneObject> object, Vec3 position) {
    UnBindPelmo();
    BindPelmo(std::move(object), position);
}

void HUDEntity::SetPosition(Vec3 screenPoint) {
    Camera* through = _type == HUDType::UI ? UICamera() : WorldCamera();
    if (hudObj && through)
        hudObj->Object().transform.SetPosition(through->ScreenToWorldPoint(screenPoint));
}

bool HUDEntity::IsOverSceen(Vec2 point) {
    const Display& display = Display::Get();
    // The edges count as outside: on a display 1920 wide, x = 0 and x = 1920 are both over the
    // screen.
    const bool isInside = point.x > 0 && point.x < static_cast<float>(display.Width()) && point.y > 0 &&
                          point.y < static_cast<float>(display.Height());
    return !isInside;
}

void HUDEntity::Update() {
    if (!bindPelmo) {
        UnBindPelmo();
        return;
    }
    if (!bindPelmo->ActiveInHierarchy())
        return;
    const Vec3 target = bindPelmo->transform.Position() + distance;
    // A `HUD` item takes the world target directly. A `UI` item goes from world to screen through
    // the world camera, then from screen to canvas through the UI camera in `SetPosition`.
    if (hudObj && _type == HUDType::HUD)
        hudObj->Object().transform.SetPosition(target);
    else if (const Camera* seeing = WorldCamera(); hudObj && seeing)
        SetPosition(seeing->WorldToScreenPoint(target));
    // A hook may have unbound the item or destroyed its object meanwhile.
    if (SceneObject* bound = bindPelmo.Get())
        OnUpdate(*bound);
}

void HUDEntity::Close() {
    if (isClosed)
        return;
    // Set before the hook runs, so that a `Close` called from `OnClose` returns at once and an
    // instance still on its way is discarded on arrival.
    isClosed = true;
    isLoading = false;
    OnClose();
    VintaroSimple::Instance().Release(_perfabName);
    if (hudObj) {
        // Cut before the destruction, so that `HUDObject::Start` cannot call `OnShow` on a closed
        // item.
        hudObj->entity = nullptr;
        hudObj->Object().Destroy();
    }
}

Camera* HUDEntity::WorldCamera() const {
    return camera ? camera.Get() : Camera::Main().Get();
}

Camera* HUDEntity::UICamera() {
    Canvas* shown = HUDManager::Instance().canvas.Get();
    if (shown && shown->worldCamera)
        return shown->worldCamera.Get();
    // Without a camera of its own, the canvas is shown by the screens' camera, when the scene has screens.
    if (Scene::Get().FindAll<GameUIManager>().empty() || !GameUIManager::Instance().uiCanvas())
        return nullptr;
    Camera& screens = GameUIManager::Instance().uiCamera();
    // Remembered on the canvas, so that later calls return at the first check.
    if (shown)
        shown->worldCamera = &screens;
    return &screens;
}
