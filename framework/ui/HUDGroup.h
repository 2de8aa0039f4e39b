#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "framework/ui/HUDEntity.h"

#include <concepts>
#include <vector>

/// The groups that the game names; any other name makes a group too.
NAMED_ENUM(EHUDGroup, RoleHUD = 0, Defalut = 1);

/// A named list of items, updated in order once per frame by the manager. It owns its items.
class HUDGroup {
public:
    explicit HUDGroup(std::string name) : name(std::move(name)) {}
    HUDGroup(const HUDGroup&) = delete;
    HUDGroup& operator=(const HUDGroup&) = delete;

    std::string name;
    std::vector<std::shared_ptr<HUDEntity>> entities;

    /// A plain item of the template, set up, bound and appended.
    std::shared_ptr<HUDEntity> CreateHUD(std::string perfabName, std::shared_ptr<HUDParameter> parameter,
                                         Ref<SceneObject> bound, Vec3 position);

    /// An item of class T made from the parameter alone, set up, bound and appended. When T cannot be made from
    /// such a parameter, or making, setting up or binding it throws, logs "<T>构造函数参数错误 !" and gives null.
    template <std::derived_from<HUDEntity> T, class P>
    std::shared_ptr<T> CreateHUD(std::shared_ptr<P> parameter, Ref<SceneObject> bound, Vec3 position) {
        if constexpr (std::constructible_from<T, std::shared_ptr<P>>) {
            try {
                return Add(std::make_shared<T>(std::move(parameter)), std::move(bound), position);
            } catch (const std::exception& error) {
                Log::Warning("{0}", error.what());
            }
        }
        Log::Error("{0}构造函数参数错误 !", TypeName(typeid(T)));
        return nullptr;
    }

    /// The same from the template address and the parameter; its error is "CreateHUD 构造函数参数错误 !".
    template <std::derived_from<HUDEntity> T, class P>
    std::shared_ptr<T> CreateHUD(std::string perfabName, std::shared_ptr<P> parameter, Ref<SceneObject> bound,
                                 Vec3 position) {
        if constexpr (std::constructible_from<T, std::string, std::shared_ptr<P>>) {
            try {
                return Add(std::make_shared<T>(std::move(perfabName), std::move(parameter)), std::move(bound),
                           position);
            } catch (const std::exception& error) {
                Log::Warning("{0}", error.what());
            }
        }
        Log::Error("CreateHUD 构造函数参数错误 !");
        return nullptr;
    }

    /// Closes the item and takes it out of the list; nothing for none.
    void DelHUD(const std::shared_ptr<HUDEntity>& entity);

    /// The same for the item of an instance.
    void DelHUD(const HUDObject* hudObj);

    /// The per-frame pass, in list order. The first item that has no instance and none on its way is closed
    /// and removed, and the pass ends there: one such item per frame. Items still loading wait; every other
    /// one runs `Update`.
    void UpdateEntity();

    /// Closes every item, then empties the list.
    void Clear();

private:
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> entity, Ref<SceneObject> bound, Vec3 position) {
        entity->Init();
        entity->BindPelmo(std::move(bound), position);
        entities.push_back(entity);
        return entity;
    }
};
