/*
 * Turns the frame's pointer state into press, click, drag, enter and exit calls on scene objects.
 * `Update` finds the topmost hit once, then passes it to release, press and hover handling, while
 * `ProcessDrag` works on the object chosen at the press. The shared `pointer` carries a press from
 * frame to frame, and `wasDown` tells whether a release belongs to a press seen earlier. Graphics
 * are hit before colliders, and an event climbs from the hit object to the nearest one that
 * handles it. The const queries answer what a point would hit without sending events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastFilter.h"

#include <algorithm>

namespace {

template <class Handler>
bool CanHandle(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

/// The object itself or the nearest one above it that can handle the event.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && !CanHandle<Handler>(*object))
        object = object->Parent();
    return object;
}

/// Calls every enabled handler on the object. A handler may add components meanwhile, so the list is walked
/// by index; removals wait for the end of the frame.
template <class Handler>
void Execute(SceneObject* object, PointerEventData& eventData, void (Handler::*method)(PointerEventData&)) {
    if (!object)
        return;
    for (size_t index = 0; index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        // Asked right before each call, so a component that an earlier handler has just disabled
        // is passed over.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            RunGuarded([&] { (handler->*method)(eventData); });
    }
}

/// The handler that takes a press on the object: the nearest object that cares about a press, its release or
/// a click.
SceneObject* FindPressHandler(SceneObject* object) {
    // Press and release both climb by this one rule, which lets `ProcessRelease` compare the two
    // results to recognise a click.
    while (object && !CanHandle<PointerDownHandler>(*object) && !CanHandle<PointerUpHandler>(*object) &&
           !CanHandle<PointerClickHandler>(*object))
        object = object->Parent();
    return object;
}

// Climbs from `first`, so the nearest shared object is found; null when either is null or they
// share none.
SceneObject* CommonAncestor(SceneObject* first, SceneObject* second) {
    for (SceneObject* candidate = first; candidate && second; candidate = candidate->Parent())
        if (second->IsInside(*candidate))
            return candidate;
    return nullptr;
}

// Lists an object's graphics before those of its children, and siblings in order. The place in
// this list becomes the draw index, so later entries count as lying on top. An inactive child
// drops out with everything below it.
void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& graphics) {
    for (const std::unique_ptr<Component>& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled())
            graphics.push_back(graphic);
    for (const std::unique_ptr<SceneObject>& child : object.Children())
        if (child->ActiveInHierarchy())
            CollectGraphics(*child, graphics);
}

/// Every enabled filter on the object and above it lets the point through.
bool PassesFilters(const SceneObject& object, Vec2 screen, const Camera* camera) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        for (const std::unique_ptr<Component>& component : at->Components())
            if (const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
                filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screen, camera))
                return false;
    return true;
}

// Camera depth decides first, then sorting order, then draw index, the higher one on top each
// time: an order of 5 at depth 0 still loses to an order of 0 at depth 1.
bool IsAboveInUi(const RaycastResult& first, const RaycastResult& second) {
    if (first.camera->depth != second.camera->depth)
        return first.camera->depth > second.camera->depth;
    if (first.sortingOrder != second.sortingOrder)
        return first.sortingOrder > second.sortingOrder;
    return first.drawIndex > second.drawIndex;
}

SceneObject* ObjectOf(const RaycastResult& result) {
    return result.object.Get();
}

} // namespace

void EventSystem::Update() {
    const Input& input = Input::Get();
    const bool isHeld = input.IsPointerDown();
    const bool isPressed = input.IsPointerPressedThisFrame();
    const bool isReleased = input.IsPointerReleasedThisFrame();
    pointer.position = input.PointerPosition();
    pointer.delta = pointer.position - lastPosition;
    lastPosition = pointer.position;
    // Idle frames stop here with position and delta already updated, so the next press does not
    // inherit old movement. A pointer that only hovers therefore raises no enter or exit.
    if (!isHeld && !isPressed && !(isReleased && wasDown)) {
        wasDown = false;
        return;
    }

    RunGuarded([&] {
        pointer.pointerCurrentRaycast = TopmostHit(pointer.position);
        SceneObject* hit = ObjectOf(pointer.pointerCurrentRaycast);
        // A release and a new press between two frames end the old press first; a whole tap between two
        // frames is a press and a release.
        if (isReleased && wasDown)
            ProcessRelease(hit);
        if (isPressed)
            ProcessPress(hit);
        // When a held pointer is released, pressed and released again within one frame, the calls
        // are release, press, release, so both presses are completed.
        if (isPressed && isReleased && !isHeld) {
            ProcessRelease(hit);
        } else if (isHeld) {
            HandleEnterAndExit(hit);
            ProcessDrag();
        }
    });
    wasDown = isHeld;
}

void EventSystem::Scroll(Vec2 screen, Vec2 notches) {
    RunGuarded([&] {
        // The notches are in `pointer` only during the call; the other fields stay as the last
        // `Update` left them.
        pointer.scrollDelta = notches;
        Execute(FindHandler<ScrollHandler>(ObjectOf(TopmostHit(screen))), pointer, &ScrollHandler::OnScroll);
        pointer.scrollDelta = Vec2(0);
    });
}

void EventSystem::ProcessPress(SceneObject* hit) {
    pointer.eligibleForClick = true;
    // The way from the previous pointer position to this press is not movement of the press.
    pointer.delta = Vec2(0);
    pointer.dragging = false;
    // Set before the handlers run, so that one of them can turn the threshold off for this press
    // alone; the next press turns it on again.
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    HandleEnterAndExit(hit);

    SceneObject* handler = FindPressHandler(hit);
    const double now = Clock::Get().RealTime();
    // Time counts from the previous press, not the first, so quick presses on one handler give 1,
    // 2, 3. A press that finds no handler stores null and breaks the chain.
    const bool isRepeat = handler && lastPressHandler.Get() == handler && now - pointer.clickTime < multiClickSeconds;
    pointer.clickCount = isRepeat ? pointer.clickCount + 1 : 1;
    pointer.clickTime = now;
    lastPressHandler = handler;
    pointer.pointerPress = handler;
    pointer.rawPointerPress = hit;
    Execute(handler, pointer, &PointerDownHandler::OnPointerDown);

    // Looked up apart from the press handler, since the two may differ: on a button inside a
    // draggable list, the button takes the press and the list the drag.
    pointer.pointerDrag = FindHandler<DragHandler>(hit);
    Execute(pointer.pointerDrag.Get(), pointer, &InitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(SceneObject* hit) {
    SceneObject* pressed = pointer.pointerPress.Get();
    Execute(pressed, pointer, &PointerUpHandler::OnPointerUp);
    // The release may be over a different object than the press, as long as both lead up to the
    // same handler, such as two graphics of one button.
    if (pressed && pointer.eligibleForClick && FindPressHandler(hit) == pressed)
        Execute(pressed, pointer, &PointerClickHandler::OnPointerClick);
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    // `dragging` and `pointerDrag` are cleared only after this call, so `OnEndDrag` still sees the
    // drag it ends.
    if (pointer.dragging)
        Execute(pointer.pointerDrag.Get(), pointer, &EndDragHandler::OnEndDrag);
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
    ExitAll();
}

void EventSystem::ProcessDrag() {
    SceneObject* dragged = pointer.pointerDrag.Get();
    if (!dragged || !pointer.IsPointerMoving())
        return;
    // Measured from the press position, so slow moves add up: with a threshold of 10 and steps of
    // 4 pixels along a line, the drag begins at the third step, 12 pixels away. `OnBeginDrag` runs
    // while `dragging` is still false, and `OnDrag` follows in the same frame.
    if (!pointer.dragging &&
        (!pointer.useDragThreshold || glm::distance(pointer.pressPosition, pointer.position) >= pixelDragThreshold)) {
        Execute(dragged, pointer, &BeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    if (!pointer.dragging)
        return;
    // A drag is never a click; a press on something else than the dragged object ends here.
    pointer.eligibleForClick = false;
    // The pressed object gets its release now and is forgotten, so `ProcessRelease` will not send
    // it a second one. An object that is both pressed and dragged keeps its release until the
    // pointer goes up.
    if (SceneObject* pressed = pointer.pointerPress.Get(); pressed && pressed != dragged) {
        Execute(pressed, pointer, &PointerUpHandler::OnPointerUp);
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    Execute(dragged, pointer, &DragHandler::OnDrag);
}

void EventSystem::HandleEnterAndExit(SceneObject* target) {
    // With nothing entered before, leftovers in `hovered` are sent their exits first, and the
    // target's whole chain up to the root is then entered.
    if (!target || !pointer.pointerEnter) {
        ExitAll();
        if (!target)
            return;
    }
    SceneObject* previous = pointer.pointerEnter.Get();
    if (previous == target)
        return;
    // Objects above both keep their hover: moving from one item of a list to its neighbour exits
    // the first and enters the second, without touching the list.
    SceneObject* common = CommonAncestor(previous, target);
    for (SceneObject* at = previous; at && at != common; at = at->Parent()) {
        Execute(at, pointer, &PointerExitHandler::OnPointerExit);
        std::erase(pointer.hovered, Ref<SceneObject>(at));
    }
    pointer.pointerEnter = target;
    for (SceneObject* at = target; at && at != common; at = at->Parent()) {
        Execute(at, pointer, &PointerEnterHandler::OnPointerEnter);
        pointer.hovered.emplace_back(at);
    }
}

void EventSystem::ExitAll() {
    // Handlers may start a press elsewhere; they see the list already emptied.
    std::vector<Ref<SceneObject>> exited;
    exited.swap(pointer.hovered);
    pointer.pointerEnter = nullptr;
    for (const Ref<SceneObject>& object : exited)
        Execute(object.Get(), pointer, &PointerExitHandler::OnPointerExit);
}

// Graphics come ahead of colliders, and unlike `TopmostHit` this gathers the colliders even when a
// graphic was hit.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> found;
    AppendUiHits(screen, nullptr, found);
    AppendWorldHits(screen, found);
    return found;
}

std::vector<RaycastResult> EventSystem::RaycastUi(Vec2 screen, const Canvas* canvas) const {
    std::vector<RaycastResult> found;
    AppendUiHits(screen, canvas, found);
    return found;
}

// Every release empties `pointerEnter`, so this is false for a pointer that is merely hovering.
bool EventSystem::IsPointerOverGameObject() const {
    return pointer.pointerEnter && pointer.pointerCurrentRaycast.isUi;
}

// Picks as `TopmostHit` does but into a list of its own, leaving `results` alone. Where no press
// handler is found, the hit object itself is the answer.
Ref<SceneObject> EventSystem::TapTarget(Vec2 screen) const {
    std::vector<RaycastResult> found;
    AppendUiHits(screen, nullptr, found);
    if (found.empty())
        AppendWorldHits(screen, found);
    if (found.empty())
        return nullptr;
    SceneObject* hit = ObjectOf(found.front());
    SceneObject* handler = FindPressHandler(hit);
    return handler ? handler : hit;
}

bool EventSystem::WouldTapReach(const SceneObject& object, Vec2 screen) const {
    const Ref<SceneObject> target = TapTarget(screen);
    if (!target)
        return false;
    const bool isHandler = FindPressHandler(target.Get()) == target.Get();
    // A tap reaches the object if it lands inside it, or if the object is part of the handler that
    // takes the tap, such as a label in a button. Without `isHandler`, a plain background graphic
    // would count as reaching everything placed below it in the tree.
    return target->IsInside(object) || (isHandler && object.IsInside(*target));
}

RaycastResult EventSystem::TopmostHit(Vec2 screen) {
    results.clear();
    AppendUiHits(screen, nullptr, results);
    // Any graphic under the point hides all colliders, whatever their distance.
    if (results.empty())
        AppendWorldHits(screen, results);
    return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::AppendUiHits(Vec2 screen, const Canvas* canvas, std::vector<RaycastResult>& found) const {
    graphics.clear();
    CollectGraphics(Scene::Get().Root(), graphics);
    // Only the hits added from here on are sorted; those already in `found` keep their places.
    const auto first = static_cast<std::ptrdiff_t>(found.size());
    for (size_t index = 0; index < graphics.size(); ++index) {
        const Graphic& graphic = *graphics[index];
        // Graphics that are not raycast targets get no owner and are skipped, yet they still use
        // up an index, so draw indices may have gaps but keep their order.
        const Canvas* owner = graphic.raycastTarget ? graphic.OwningCanvas() : nullptr;
        if (!owner || (canvas && !graphic.Object().IsInside(canvas->Object())))
            continue;
        Camera* camera = owner->EventCamera();
        if (!camera || !camera->Sees(graphic.Object().layer) || !graphic.IsHitAt(screen) ||
            !CanvasGroup::BlocksRaycasts(graphic.Object()) || !PassesFilters(graphic.Object(), screen, camera))
            continue;
        const Vec3 point = camera->ScreenToWorldPointIn(graphic.GetTransform(), screen);
        found.push_back({.object = &graphic.Object(),
                         .camera = camera,
                         .worldPosition = point,
                         .distance = point.z - camera->GetTransform().Position().z,
                         .isUi = true,
                         .sortingOrder = graphic.SortingOrder(),
                         .drawIndex = static_cast<int>(index)});
    }
    // Draw indices differ, so the order is total and a plain sort, which allocates nothing, is enough.
    std::sort(found.begin() + first, found.end(), IsAboveInUi);
}

void EventSystem::AppendWorldHits(Vec2 screen, std::vector<RaycastResult>& found) const {
    const std::vector<Camera*>& cameras = Camera::All();
    // Cameras are taken from the last to the first, so hits of the later ones stand ahead in
    // `found`.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        Physics::RaycastAll(Physics::ScreenPointToRay(**camera, screen), Camera::farDistance, (*camera)->cullingMask,
                            physicsHits);
        for (const RaycastHit& hit : physicsHits) {
            // The check covers the whole of `found`, so an object already hit through its graphic
            // is not added again for its collider.
            SceneObject* object = &hit.collider->Object();
            // An object that two cameras see counts where it is seen first, on top.
            if (std::ranges::none_of(found, [&](const RaycastResult& result) { return ObjectOf(result) == object; }))
                found.push_back(
                    {.object = object, .camera = *camera, .worldPosition = hit.point, .distance = hit.distance});
        }
    }
}
