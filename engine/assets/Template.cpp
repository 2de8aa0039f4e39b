/*
 * Builds templates from markup: a tree of nodes with components, kept below the scene's template
 * root for copying. Builder parses a file, fills in its parameters and creates nodes and
 * components from the top down, while the component fields wait in a list until the whole tree
 * stands. An included template is built into the including node first, and the including element's
 * own attributes and children come on top. ResolveNode turns a reference in a field into a node.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Markup.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>

namespace {

constexpr int maxIncludeDepth = 16;

/// The attributes that belong to a node and not to a component.
struct NodeAttributes {
    // An attribute that is not given stays empty and leaves the node's value alone. That matters
    // for an include, where the included root has already set values on the same node.
    std::optional<std::string> name, tag, layer;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<float> rotation;
    std::optional<std::string> scale;
    std::optional<Vec2> size, anchor, anchorMin, anchorMax, pivot;
    bool stretch = false;
    FIELDS(name, tag, layer, active, position, rotation, scale, size, anchor, anchorMin, anchorMax, pivot, stretch)

    static NodeAttributes TakeFrom(Markup& element, SceneObject& node) {
        // The known keys come from the JSON of a default record, so an attribute added to `FIELDS`
        // is taken from elements without further code here.
        static const Json known = ToJson(NodeAttributes());
        Json::Object own;
        for (const Json::Member& field : known.AsObject())
            if (auto text = element.Take(field.key))
                own.push_back({field.key, *text});
        return FromJson<NodeAttributes>(own, {.node = &node});
    }

    void ApplyTo(SceneObject& node) const {
        node.name = name.value_or(node.name);
        node.tag = tag.value_or(node.tag);
        node.SetActive(active.value_or(node.ActiveSelf()));
        if (layer) {
            node.layer = Scene::Get().LayerNumber(*layer);
            if (node.layer < 0)
                throw JsonError(Format("unknown layer \"{0}\"", *layer));
        }
        Place(node.transform);
    }

    void Place(Transform& transform) const {
        // `stretch` comes first so that the more exact attributes below can override its anchors
        // and size.
        if (stretch) {
            transform.SetAnchors(Vec2(0), Vec2(1));
            transform.SetSizeDelta(Vec2(0));
        }
        // `anchorMin` and `anchorMax` win over `anchor`, which wins over the present value. An
        // `anchor` of (0.5, 0.5) with an `anchorMax` of (1, 1) gives anchors from (0.5, 0.5) to
        // (1, 1).
        if (anchor || anchorMin || anchorMax)
            transform.SetAnchors(anchorMin.value_or(anchor.value_or(transform.AnchorMin())),
                                 anchorMax.value_or(anchor.value_or(transform.AnchorMax())));
        if (pivot)
            transform.SetPivot(*pivot);
        if (size)
            transform.SetSizeDelta(*size);
        if (position) {
            transform.SetLocalPosition(*position);
            transform.SetAnchoredPosition(*position);
        }
        if (rotation)
            transform.SetLocalEulerAngles({0, 0, *rotation});
        // A single number scales all three axes; other text is read as a pair for x and y, with 1
        // for z.
        if (const auto uniform = scale ? ParseFloat(*scale) : std::nullopt)
            transform.SetLocalScale(*uniform);
        else if (scale)
            transform.SetLocalScale({FromJson<Vec2>(*scale), 1});
    }
};

/// The parameters of a template, and the place of the including element for those that it gives.
struct Parameters {
    Json values;
    std::map<std::string, std::string> givenAt;
};

/// Replaces every attribute value that is "$name" by the parameter's text. An element that takes a value from the
/// including element names that place too, since a bad value is mended there.
void Substitute(Markup& element, const Parameters& parameters) {
    for (Json::Member& attribute : element.attributes) {
        const std::string text = attribute.value.AsString();
        // Only a value that begins with "$" is replaced, and all the rest of it is the name:
        // "$title" is looked up as "title", while "a $title" stays as it is.
        if (!text.starts_with('$'))
            continue;
        const Json* value = parameters.values.Find(text.substr(1));
        if (!value)
            element.Fail(Format("unknown parameter {0}", text));
        attribute.value = *value;
        if (const auto given = parameters.givenAt.find(text.substr(1)); given != parameters.givenAt.end())
            element.place = Format("{0} ({1} from {2})", element.place, text, given->second);
    }
    for (Markup& child : element.children)
        Substitute(child, parameters);
}

/// Reads a file and fills in its parameters, taking those that the including element gives.
Markup ReadWithParameters(const AssetFile& file, Markup& including) {
    Markup root = Markup::Parse(file);
    Parameters parameters;
    for (Markup& child : root.children)
        if (child.tag == "Parameters")
            for (const Json::Member& parameter : child.attributes) {
                // Taking the attribute away from the including element keeps it from being applied
                // to the node as well. If a template has a parameter "size", a size on the include
                // goes to the parameter alone.
                const std::optional<std::string> given = including.Take(parameter.key);
                parameters.values.Set(parameter.key, given.value_or(parameter.value.AsString()));
                if (given)
                    parameters.givenAt[parameter.key] = including.place;
            }
    // The declarations go before the building starts, since Builder would take them for
    // components.
    std::erase_if(root.children, [](const Markup& child) { return child.tag == "Parameters"; });
    // The whole file is filled in before any include in it is built. A value that is handed on to
    // an inner template is therefore already the final text and not a "$name" of this file.
    Substitute(root, parameters);
    return root;
}

/// An element's attributes and `<List>` children as the JSON that field lists read.
Json FieldsOf(const Markup& element) {
    // A list with the field "frames" and two items whose `sprite` is "a" and "b" becomes "frames":
    // [{"sprite": "a"}, {"sprite": "b"}]. The tags of the items are not used, and items can hold
    // lists of their own.
    Json fields = element.attributes;
    // A copy, because Take removes the "field" attribute and `element` must stay unchanged.
    for (Markup list : element.children) {
        if (list.tag != "List")
            continue;
        Json::Array items;
        for (const Markup& item : list.children)
            items.push_back(FieldsOf(item));
        fields.Set(list.Take("field").value_or(""), items);
    }
    return fields;
}

/// Builds all nodes first and reads the components' fields afterwards, so that a field can name any node.
class Builder {
public:
    void Build(const AssetFile& file, SceneObject& root) {
        // The outermost file has no including element, so its parameters keep their defaults.
        Markup nobody;
        BuildNode(ReadWithParameters(file, nobody), root, 0);
        for (const auto& [component, fields, element] : pending) {
            try {
                // Strict reading refuses attributes that the component does not know. The node
                // goes along as the starting point for references, and an error is thrown again
                // with the element's place.
                FieldList::Of(*component).Read(fields, {.isStrict = true, .node = &component->Object()});
            } catch (const std::exception& error) {
                element.Fail(Format("{0}: {1}", element.tag, error.what()));
            }
        }
    }

private:
    struct PendingComponent {
        Component* component;
        // Gathers the fields of every element that names this component on its node; `element`
        // keeps just the tag and the latest place, for messages.
        Json fields;
        Markup element;
    };

    static bool IsNode(const Markup& element) {
        // A component's element with a name makes a node of its own that carries the component;
        // without a name the component goes on the enclosing node.
        const bool isNamed = std::ranges::count(element.attributes, "name", &Json::Member::key) > 0;
        return element.tag == "Node" || element.tag == "Include" || isNamed;
    }

    // Takes the element by value because the steps below use up its attributes. Their order
    // counts: the include takes its address and parameters, then the node takes its own
    // attributes, and what is left belongs to the component or is an error.
    void BuildNode(Markup element, SceneObject& node, int includeDepth) {
        const bool isComponent = element.tag != "Node" && element.tag != "Include";
        // The included root is built into this same node before the attributes here are applied,
        // so these win: a root of size (100, 50), included with a size of (200, 50), ends at (200,
        // 50).
        if (element.tag == "Include")
            Include(element, node, includeDepth);
        try {
            NodeAttributes::TakeFrom(element, node).ApplyTo(node);
        } catch (const JsonError& error) {
            element.Fail(error.what());
        }
        if (isComponent)
            AddComponent(element, node);
        else if (!element.attributes.empty())
            element.Fail(Format("unknown attribute \"{0}\"", element.attributes.front().key));

        for (const Markup& child : element.children) {
            // FieldsOf has already read these lists as fields of the component.
            if (isComponent && child.tag == "List")
                continue;
            if (IsNode(child)) {
                BuildNode(child, *SceneObject::Create("", &node), includeDepth);
                continue;
            }
            for (const Markup& inner : child.children)
                if (inner.tag != "List")
                    inner.Fail(Format("<{0}> has no name, so it is not a node and cannot have children", child.tag));
            AddComponent(child, node);
        }
    }

    void Include(Markup& element, SceneObject& node, int includeDepth) {
        const std::string address = element.Take("template").value_or("");
        const AssetFile* file = Assets::Get().Index().Find(address, Template::extensions);
        if (!file)
            element.Fail(Format("there is no template at the address \"{0}\"", address));
        // The outermost file has depth 0, so 16 nested includes are allowed and the next one
        // fails. This is what ends a template that includes itself, directly or through others.
        if (includeDepth == maxIncludeDepth)
            element.Fail(Format("{0} includes itself", file->name));
        BuildNode(ReadWithParameters(*file, element), node, includeDepth + 1);
    }

    /// Naming a component that the node already has, from an included template, sets more of its fields.
    void AddComponent(const Markup& element, SceneObject& node) {
        const Component::Factory factory = ComponentRegistry::Find(element.tag);
        if (!factory)
            element.Fail(Format("unknown component <{0}>", element.tag));
        const Json fields = FieldsOf(element);
        // Compares both the node and the tag, so the same component on another node stays
        // separate. Fields set later win over earlier ones, and fields not named again keep their
        // values.
        for (PendingComponent& earlier : pending) {
            if (&earlier.component->Object() == &node && earlier.element.tag == element.tag) {
                for (const Json::Member& field : fields.AsObject())
                    earlier.fields.Set(field.key, field.value);
                // Errors in the merged fields are reported at the latest element that named the
                // component.
                earlier.element.place = element.place;
                return;
            }
        }
        // The component is created now, but its fields are read only at the end of Build, so they
        // can refer to nodes further down the file.
        pending.push_back({&node.AddComponent(factory), fields, {element.tag, {}, {}, element.place}});
    }

    std::vector<PendingComponent> pending;
};

} // namespace

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    auto loaded = std::make_shared<Template>();
    // If building throws, `loaded` goes out of scope and its destructor destroys the unfinished
    // tree.
    Builder().Build(file, *loaded->root);
    return loaded;
}

Template::Template() : root(SceneObject::Create("", &Scene::Get().TemplateRoot())) {}

Template::~Template() {
    if (root)
        root->Destroy();
}

SceneObject& ResolveNode(std::string_view reference, const ReadContext& context) {
    // Gives the root of the other template itself, not a copy. The load is counted and not
    // released here, so that template stays in the cache; one that refers to itself in this way
    // fails in Require.
    if (reference.starts_with('@'))
        return *Assets::Get().Require<Template>(reference.substr(1))->Root();
    // Searches outwards from the node: first what lies below it, then the node itself, then the
    // same for its parent. A "Title" inside the node's own branch is thus found before one
    // elsewhere in the parent. Without a node there is nothing to search, and even "." fails.
    for (SceneObject* scope = context.node; scope; scope = scope->Parent()) {
        if (reference == ".")
            return *scope;
        if (const Ref<SceneObject> found = scope->FindDescendant(reference))
            return *found;
        if (scope->name == reference)
            return *scope;
    }
    throw JsonError(Format("there is no node \"{0}\"", reference));
}
