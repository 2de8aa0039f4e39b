#pragma once

#include "engine/assets/AssetIndex.h"
#include "engine/base/Action.h"
#include "engine/base/Fields.h"
#include "engine/base/Service.h"

/// A text file as an asset: a script, a JSON document.
struct TextAsset {
    std::string name;
    std::string text;

    static constexpr std::string_view extensions = ".txt .json .lua";
    static std::shared_ptr<TextAsset> Load(const AssetFile& file);
};

/// How one kind of asset is loaded. A class is an asset when it has `extensions` and a static `Load(AssetFile)`
/// that throws on bad input; any other record is read from a JSON file, strictly.
struct AssetType {
    const std::type_info& type;
    std::string_view extensions;
    std::shared_ptr<void> (*load)(const AssetFile& file);

    template <class T>
    static AssetType Of() {
        if constexpr (requires { T::extensions; }) {
            return {typeid(T), T::extensions,
                    [](const AssetFile& file) -> std::shared_ptr<void> { return T::Load(file); }};
        } else {
            return {typeid(T), ".json", [](const AssetFile& file) -> std::shared_ptr<void> {
                        return std::make_shared<T>(FromJson<T>(Json::Parse(file.Read()), {.isStrict = true}));
                    }};
        }
    }
};

/// Loads assets by address. Each is loaded once and shared until it has been released as often as it was loaded.
class Assets : public Service<Assets> {
public:
    explicit Assets(const std::vector<std::string>& folders);
    ~Assets();

    const AssetIndex& Index() const { return index; }

    /// Throws `AssetError` when the asset is missing or broken.
    template <class T>
    std::shared_ptr<T> Require(std::string_view address) {
        return std::static_pointer_cast<T>(Require(address, AssetType::Of<T>()));
    }

    /// Logs an error and gives null when the asset is missing or broken.
    template <class T>
    std::shared_ptr<T> Load(std::string_view address) {
        return std::static_pointer_cast<T>(Load(address, AssetType::Of<T>()));
    }

    /// An asset of the "builtin" folder by its name there; null, without a log line, when there is none.
    template <class T>
    std::shared_ptr<T> LoadBuiltIn(std::string_view name) {
        const std::string address = "builtin/" + std::string(name);
        return index.Find(address, AssetType::Of<T>().extensions) ? Load<T>(address) : nullptr;
    }

    /// Every `T` with the label that can be loaded.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadLabel(std::string_view label) {
        std::vector<std::shared_ptr<T>> assets;
        for (const AssetFile* file : index.WithLabel(label, AssetType::Of<T>().extensions))
            if (auto asset = Load<T>(file->name))
                assets.push_back(std::move(asset));
        return assets;
    }

    /// Runs a load of the caller's own at the beginning of the next frame.
    void Defer(Action<> load) { deferred.push_back(std::move(load)); }

    /// Those who still hold the asset can go on using it.
    void Release(const std::shared_ptr<void>& asset);

    /// A copy of the template at the address; logs an error and gives none when that is missing or broken.
    Ref<SceneObject> Instantiate(std::string_view address, Ref<SceneObject> parent = {});

    /// Destroys an object that `Instantiate` made; false, destroying nothing, for any other object.
    bool ReleaseInstance(const Ref<SceneObject>& instance);

    /// How many loads have failed so far.
    int FailureCount() const { return failureCount; }

    void Update();

private:
    struct Entry {
        std::shared_ptr<void> asset;
        int loadCount = 0;
    };

    std::shared_ptr<void> Require(std::string_view address, const AssetType& type);
    std::shared_ptr<void> Load(std::string_view address, const AssetType& type);

    AssetIndex index;
    std::map<std::pair<const AssetFile*, std::string_view>, Entry> cache;
    std::vector<Action<>> deferred;
    std::vector<Ref<SceneObject>> instances;
    int failureCount = 0;
};

/// A field that holds an asset is given by its address.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, const ReadContext&) {
        value = json.AsString().empty() ? nullptr : Assets::Get().Require<T>(json.AsString());
    }
};
