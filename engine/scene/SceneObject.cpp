/*
 * Builds, moves, searches and copies the tree of scene objects. Creating, moving and copying hand
 * the object to its parent through Adopt and end in RefreshActivity, which settles the activity
 * flags down the tree and then lets the affected components react. Copying takes two passes,
 * structure and then fields, joined by a CopyMap. The scene supplies the default parent and the
 * list that nested activity changes share.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Format.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

// Compares whole names from the right and climbs through the parents, so a match may reach above
// the object where FindDescendant began: searching below "card" for "card/title" finds its child
// "title".
bool PathEndsIn(const SceneObject& object, std::string_view pathEnd) {
    const size_t slash = pathEnd.rfind('/');
    if (slash == std::string_view::npos)
        return object.name == pathEnd;
    return object.name == pathEnd.substr(slash + 1) && object.Parent() &&
           PathEndsIn(*object.Parent(), pathEnd.substr(0, slash));
}

// Adds the angles axis by axis without wrapping: 30 below 350 gives 380.
Vec3 WorldAngles(const SceneObject* object) {
    return object ? WorldAngles(object->Parent()) + object->transform.LocalEulerAngles() : Vec3(0);
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& owner = parent ? *parent : Scene::Get().Root();
    SceneObject& object = owner.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.layer = owner.layer;
    object.RefreshActivity();
    return &object;
}

void SceneObject::Destroy() {
    Scene::Get().DestroyLater(*this);
}

void SceneObject::SetActive(bool isActive) {
    activeSelf = isActive;
    RefreshActivity();
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
    SceneObject& owner = newParent ? *newParent : Scene::Get().Root();
    if (owner.IsInside(*this))
        throw std::logic_error(Format("{0} cannot become a child of itself", Path()));
    // Read before the move, since all three depend on the old parent.
    const Vec3 position = transform.Position(), scale = transform.WorldScale(), angles = WorldAngles(this);
    owner.Adopt(Detach());
    if (keepWorldPlacement) {
        const Vec3 ownerScale = owner.transform.WorldScale();
        // An owner scale of 0 counts as 1, which avoids a division by zero. A world scale of 2
        // under an owner of scale 4 becomes a local 0.5.
        transform.SetLocalScale(scale / glm::mix(ownerScale, Vec3(1), glm::equal(ownerScale, Vec3(0))));
        transform.SetLocalEulerAngles(angles - WorldAngles(&owner));
        transform.SetPosition(position);
    }
    RefreshActivity();
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

int SceneObject::SiblingIndex() const {
    // Uses the field and not Parent(), which is null for top-level objects although they have
    // siblings.
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // The objects in between shift by one place. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first child with the name is followed; a later namesake is not tried when the rest
    // of the path fails.
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view pathEnd) const {
    std::vector<const SceneObject*> queue{this};
    // The queue grows while it is walked, one level after another, so nearer objects are tested
    // first. Growth may move its storage, hence the index.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (PathEndsIn(*child, pathEnd))
                return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Component& SceneObject::AddComponent(Component::Factory factory) {
    Component& component = Attach(factory);
    component.Reconcile();
    return component;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->transform.Invalidate();
    return *children.emplace_back(std::move(child));
}

// The result is now the sole owner: dropping it destroys this object. Until it is adopted again
// the object has no parent, so nothing that reads the parent may run.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

Component& SceneObject::Attach(Component::Factory factory) {
    Component& component = *components.emplace_back(factory());
    component.object = this;
    component.factory = factory;
    return component;
}

// Attaches components without reconciling them and leaves the copy inactive, so no hook sees
// fields that are not filled yet.
std::unique_ptr<SceneObject> SceneObject::CopyStructure(CopyMap& map) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    copy->transform.CopyPlacementFrom(transform);
    map.Add(*this, *copy);
    for (const auto& component : components)
        map.Add(*component, copy->Attach(component->factory));
    for (const auto& child : children)
        copy->Adopt(child->CopyStructure(map));
    return copy;
}

// Runs once the map is complete, because a field may refer to any node of the tree. Pairing by
// index relies on CopyStructure having kept the order of components and children.
void SceneObject::CopyFieldsFrom(const SceneObject& source, const CopyMap& map) {
    for (size_t index = 0; index < components.size(); ++index)
        FieldList::Of(*components[index]).CopyFrom(FieldList::Of(*source.components[index]), map);
    for (size_t index = 0; index < children.size(); ++index)
        children[index]->CopyFieldsFrom(*source.children[index], map);
}

// The flags of the whole subtree are settled before any hook runs. Hooks may change activity in turn, so each
// call works on its own stretch of the shared list.
void SceneObject::RefreshActivity() {
    std::vector<Component*>& affected = Scene::Get().reconciling;
    const size_t first = affected.size();
    PropagateActivity(affected);
    // A hook that changes activity appends to this list and may move its storage, so the loop goes
    // by index and stops at the end noted before the first hook.
    for (size_t index = first, end = affected.size(); index < end; ++index)
        affected[index]->Reconcile();
    affected.resize(first);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool isActive = activeSelf && parent->activeInHierarchy;
    // An unchanged flag ends the descent, since the flags below depend only on it and on their own
    // switches. Activating a parent thus passes over a child that is switched off itself, with all
    // below it.
    if (std::exchange(activeInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : components) {
        if (!isActive)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children)
        child->PropagateActivity(affected);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent) {
    CopyMap map;
    // The copy is finished before it is adopted, so `parent` may even lie inside the source
    // without being copied endlessly.
    std::unique_ptr<SceneObject> copy = source->CopyStructure(map);
    copy->CopyFieldsFrom(*source, map);
    SceneObject& placed = (parent ? *parent : Scene::Get().Root()).Adopt(std::move(copy));
    placed.RefreshActivity();
    return &placed;
}

Referable* CopyMap::operator()(Referable* source) const {
    // Null matches no entry and comes back as null.
    for (const auto& [from, to] : pairs)
        if (from == source)
            return to;
    return source;
}

void ThrowMissingComponent(const SceneObject& node, const std::type_info& type) {
    throw JsonError(Format("the node \"{0}\" has no {1}", node.name, TypeName(type)));
}
