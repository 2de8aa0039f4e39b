#pragma once

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "framework/ui/guide/GuideData.h"

#include <map>

class SceneObject;

/// Reading guide files, and the click masks and relays that guides are made of.
namespace GuideHelper {

/// The records of a guide file, in file order. A record whose mode is none of the known ones is logged and
/// left out. A file that is not valid, or that gives one id twice, is rejected whole: the error names the id,
/// and the result is empty.
std::vector<GuideData> LoadGuideData(std::string_view json);

/// The same records by id.
std::map<int, GuideData> LoadGuideDataDic(std::string_view json);

/// A full-canvas object "Mask" with an image of the colour and a button that calls `onClick`, as the first
/// child of `parent`.
Ref<SceneObject> CreateUIMask(const Ref<SceneObject>& parent, Color color, Action<> onClick);

/// An object "Mask" under `parent` in the world, at its origin with the scale, with a sprite renderer tinted with
/// the colour; a click on it calls `onClick`.
Ref<SceneObject> CreateSceneMask(const Ref<SceneObject>& parent, Vec3 scale, Color color, Action<> onClick);

/// Relays the copy's input to the control that it copies, then calls `onComplete`: the first of button, toggle
/// click handler and event trigger that the source has decides which.
void RelevanceCompEvent(const Ref<SceneObject>& copy, const Ref<SceneObject>& source, Action<> onComplete);

} // namespace GuideHelper
