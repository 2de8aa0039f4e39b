#pragma once

#include "framework/core/SingletonMono.h"
#include "framework/ui/guide/GuideData.h"

#include <map>

/// A guide's target: an object, and the screen that owns it.
struct GuideComponent {
    std::string uiName;
    Ref<SceneObject> go;
    EGuideUnitType type = EGuideUnitType::UI;
};

/// The objects that the scene registers as guide targets, by text key (a guide's id as text). Loading a guide file
/// drops every registration.
class GuideComponentMgr : public SingletonMono<GuideComponentMgr> {
public:
    std::map<std::string, GuideComponent, std::less<>> guideDic;

    /// Creates or overwrites the entry under `id`.
    void RegisteGuideUnit(const Ref<SceneObject>& go, EGuideUnitType unitType, const std::string& id,
                          const std::string& uiName);

    /// The entry, or none.
    std::optional<GuideComponent> FindGuideUnit(std::string_view id) const;

    /// The child `objectName` of the screen `uiName` as a `UI` unit, while that screen is open; otherwise none.
    static std::optional<GuideComponent> FindGuideUnit(const std::string& uiName, std::string_view objectName);

    /// True when the entry exists, is a `UI` unit, its screen is open and its object is active in the scene.
    bool IsHasGuideComponent(std::string_view id) const;

    void UnInit() override;
};
