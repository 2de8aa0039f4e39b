#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/FEvent.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

class ScreenBase;
class GuideData;

/// The framework's events, and the registry through which each decoded backend reply reaches whoever listens
/// for its record type. At quit every listener is removed, before the engine goes. Main thread only.
class EventManager {
public:
    static inline FEvent<> OnLaunch;
    static inline FEvent<> OnNotReachable;

    /// True once a screen that hides the others has put up its screenshot; false when it is resumed.
    static inline FEvent<bool> OnUIScreenShot;
    static inline FEvent<ScreenBase&> OnOpenUI;
    static inline FEvent<ScreenBase&> OnCloseUI;
    static inline FEvent<> OnApplicationPause;
    static inline FEvent<> OnApplicationResume;

    /// Keys by their lower-case names, as the input reports them.
    static inline FEvent<const std::string&> OnKeyDown;
    static inline FEvent<const std::string&> OnKeyUp;

    /// The touch index and the position in screen pixels.
    static inline FEvent<int, Vec2> OnMouseDown;
    static inline FEvent<int, Vec2> OnMouseUp;
    static inline FEvent<int, Vec2> OnMouseMove;
    static inline FEvent<Ref<SceneObject>> OnPopWindowAnimationComplate;

    /// The object and its world position.
    static inline FEvent<Ref<SceneObject>, Vec3> OnGuideInstantiate;
    static inline FEvent<Rect> OnGuideMaskRect;
    static inline FEvent<const GuideData&> OnStartGuide;
    static inline FEvent<const GuideData&> OnComplateGuide;

    /// The request path, the status and the message of a reply whose status is not "200".
    static inline FEvent<const std::string&, int, const std::string&> OnNetProtocolError;

    /// The event for replies of exactly the record type T, made on first use; a base type hears nothing of a
    /// derived one.
    template <class T>
    static FEvent<const T&>& CreateSprotoEvent() {
        std::unique_ptr<IResease>& slot = sprotoEventList[typeid(T)];
        if (!slot)
            slot = std::make_unique<FEvent<const T&>>();
        return static_cast<FEvent<const T&>&>(*slot);
    }

    template <class T>
    static void RegSprotoEvent(Action<const T&> listener) {
        CreateSprotoEvent<T>().AddEventListener(std::move(listener));
    }

    template <class T>
    static void UnRegSprotoEvent(const Action<const T&>& listener) {
        CreateSprotoEvent<T>().RemoveListener(listener);
    }

    template <class T>
    static void SprotoBroadcastMessage(const T& record) {
        CreateSprotoEvent<T>().BroadcastMessage(record);
    }

    /// Removes the listeners of every event object there is, in order of creation; they all keep working.
    static void ClearAllEvent();

    /// Removes the listeners of every per-record-type event; the events stay.
    static void ClearAllSprotoEvent();

private:
    static inline std::map<std::type_index, std::unique_ptr<IResease>> sprotoEventList;
};
