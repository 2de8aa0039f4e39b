#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Camera.h"

#include <memory>
#include <string>

class HUDObject;

/// Where an item lives: `HUD` in the world under the manager's HUD root, `UI` on the manager's canvas.
NAMED_ENUM(HUDType, HUD = 0, UI = 1);

/// The creation parameter of an item. Item classes take their own subclass.
struct HUDParameter {
    virtual ~HUDParameter() = default;
};

/// One display item that follows a scene object: a name plate, a bar, a marker. It instantiates its template
/// through the display-item cache and is owned by its group (`HUDGroup`), which updates it once per frame.
/// Subclasses add behaviour through the six hooks. Main thread only.
class HUDEntity : public LogicObject {
public:
    HUDEntity(std::string perfabName, std::shared_ptr<HUDParameter> parameter);

    /// The template's address; may be empty, and then the item never gets an instance.
    std::string _perfabName;

    /// On the instance; empty until it has arrived, and again once it has been destroyed.
    Ref<HUDObject> hudObj;

    /// The followed object; empty when unbound.
    Ref<SceneObject> bindPelmo;

    /// Added to the bound object's world position, in world units.
    Vec3 distance{0};

    std::shared_ptr<HUDParameter> _parameter;
    HUDType _type = HUDType::HUD;

    /// The camera through which a `UI` item sees its bound object; the main camera when empty.
    Ref<Camera> camera;

    virtual void OnInit() {}

    /// When the instance's first frame starts.
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnBind(SceneObject& /*bound*/) {}
    virtual void OnUnBind() {}

    /// After the item has followed its bound object in this frame.
    virtual void OnUpdate(SceneObject& /*bound*/) {}

    /// Starts the instantiation of the template, then runs `OnInit`. The instance arrives at once when the
    /// address has a live one, otherwise in a later frame; that of an item closed meanwhile is released.
    void Init();

    /// Stores the type and, once the instance is there, places it under the HUD root on layer `HUD` or on the
    /// canvas on layer `UI`, at scale 1.
    void SetType(HUDType type);

    /// Follows the object from now on. With a position other than (0, 0, 0), the item keeps that position's
    /// offset from the object. No object: logs an error and keeps the binding there was.
    void BindPelmo(Ref<SceneObject> object, Vec3 position);
    void UnBindPelmo();
    void ChangeBindPelmo(Ref<SceneObject> object, Vec3 position);

    /// Places the instance at a screen point, in pixels: a `UI` item through the UI camera, a `HUD` item
    /// through the world camera, as far from the camera as the point's z. Nothing without instance or camera.
    void SetPosition(Vec3 screenPoint);

    /// True unless the point lies strictly inside the display.
    static bool IsOverSceen(Vec2 point);

    /// Unbinds when the bound object is gone, does nothing while it is inactive, and otherwise moves the
    /// instance to the bound position plus the offset (a `UI` item to its screen point) and runs `OnUpdate`.
    void Update();

    /// Runs `OnClose`, releases the template and destroys the instance. Only the first call does anything.
    void Close();

    /// True when the item has no instance and none is on its way.
    bool IsMissHudObj() const { return !isLoading && !hudObj; }
    bool IsLoading() const { return isLoading; }
    bool IsClosed() const { return isClosed; }

private:
    void OnInstance(const Ref<SceneObject>& instance);

    /// The camera that sees the bound object, and the one that shows the canvas; null when there is none.
    Camera* WorldCamera() const;
    static Camera* UICamera();

    /// Destroys an instance that arrived for a closed item, unless another item shows it.
    static void Discard(const Ref<SceneObject>& instance);

    bool isLoading = false;
    bool isClosed = false;
};
