#pragma once

#include "engine/ui/Canvas.h"
#include "framework/core/SingletonMono.h"
#include "framework/ui/HUDGroup.h"

#include <map>

/// The scene's display items, by group. Its first child is the HUD root, the parent of world items; the first
/// canvas below it carries the screen items. It updates every group once per frame. Main thread only.
class HUDManager : public SingletonMono<HUDManager> {
public:
    std::map<std::string, std::unique_ptr<HUDGroup>, std::less<>> groups;
    Ref<Canvas> canvas;
    Ref<SceneObject> hudRoot;

    /// Takes the canvas and the HUD root.
    void Init() override;

    /// Closes every item and forgets every group.
    void UnInit() override;

    /// The new group; null, with an error logged, when the name is taken.
    HUDGroup* RegisterHUDGroup(EHUDGroup group) { return RegisterHUDGroup(EnumName(group)); }
    HUDGroup* RegisterHUDGroup(std::string_view name);

    /// Closes the group's items and forgets it; nothing when there is no such group.
    void UnRegisterHUDGroup(EHUDGroup group) { UnRegisterHUDGroup(EnumName(group)); }
    void UnRegisterHUDGroup(std::string_view name);

    /// The group, made when missing.
    HUDGroup& GetOrAddGroup(std::string_view name);

    /// A plain item in the group, which is made when missing.
    std::shared_ptr<HUDEntity> CreateHUD(std::string_view group, std::string perfabName,
                                         std::shared_ptr<HUDParameter> parameter, Ref<SceneObject> bound,
                                         Vec3 position) {
        return GetOrAddGroup(group).CreateHUD(std::move(perfabName), std::move(parameter), std::move(bound), position);
    }

    /// The same without a template.
    std::shared_ptr<HUDEntity> CreateHUD(std::string_view group, std::shared_ptr<HUDParameter> parameter,
                                         Ref<SceneObject> bound, Vec3 position) {
        return CreateHUD(group, {}, std::move(parameter), std::move(bound), position);
    }

    /// An item of class T made from the parameter (see `HUDGroup::CreateHUD`); null when it cannot be made.
    template <std::derived_from<HUDEntity> T, class P>
    std::shared_ptr<T> CreateHUD(std::string_view group, std::shared_ptr<P> parameter, Ref<SceneObject> bound,
                                 Vec3 position) {
        return GetOrAddGroup(group).template CreateHUD<T>(std::move(parameter), std::move(bound), position);
    }

    template <std::derived_from<HUDEntity> T, class P>
    std::shared_ptr<T> CreateRoleHUD(Ref<SceneObject> bound, std::shared_ptr<P> parameter, Vec3 position) {
        return CreateHUD<T>(EnumName(EHUDGroup::RoleHUD), std::move(parameter), std::move(bound), position);
    }

    /// False when there is no such group; otherwise the group closes and removes the item.
    bool DelHUD(std::string_view group, const std::shared_ptr<HUDEntity>& entity);
    bool DelRoleHUD(const std::shared_ptr<HUDEntity>& entity) { return DelHUD(EnumName(EHUDGroup::RoleHUD), entity); }

protected:
    void Update() override;
};
