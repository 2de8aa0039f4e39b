/*
 * Loads assets by address, shares them through a cache and keeps track of template instances. Both
 * public ways of loading end in the untyped Require, which finds the file, loads it on first use
 * and counts the load; Load turns its failure into a log line and null. Release takes one count
 * back, and Update runs the deferred loads.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    return std::make_shared<TextAsset>(TextAsset{file.name.substr(file.name.rfind('/') + 1), file.Read()});
}

Assets::Assets(const std::vector<std::string>& folders) : index(folders) {}

Assets::~Assets() = default;

std::shared_ptr<void> Assets::Require(std::string_view address, const AssetType& type) {
    const AssetFile* file = index.Find(address, type.extensions);
    if (!file)
        throw AssetError(Format("there is no {0} at the address \"{1}\"", TypeName(type.type), address));

    // The entry goes in without an asset before loading starts. When loading A asks for B and B
    // asks for A again, the second request finds the empty entry and fails instead of recursing
    // for ever. Map iterators survive the insertions that nested loads make.
    const auto [entry, isNew] = cache.try_emplace({file, type.type.name()});
    if (isNew) {
        try {
            entry->second.asset = type.load(*file);
        } catch (const std::exception& error) {
            // A failed entry must go, or the next request would take it for a load still under
            // way. The message gets the file's name only if it does not begin with it already.
            cache.erase(entry);
            const std::string message = error.what();
            throw AssetError(message.starts_with(file->name) ? message : Format("{0}: {1}", file->name, message));
        }
    } else if (!entry->second.asset) {
        throw AssetError(Format("{0} refers to itself", file->name));
    }
    ++entry->second.loadCount;
    return entry->second.asset;
}

std::shared_ptr<void> Assets::Load(std::string_view address, const AssetType& type) {
    try {
        return Require(address, type);
    } catch (const AssetError& error) {
        ++failureCount;
        Log::Error("Cannot load an asset: {0}", error.what());
        return nullptr;
    }
}

void Assets::Release(const std::shared_ptr<void>& asset) {
    for (auto entry = cache.begin(); asset && entry != cache.end(); ++entry) {
        if (entry->second.asset == asset) {
            // Two loads need two releases before the cache lets go.
            if (--entry->second.loadCount == 0)
                cache.erase(entry);
            return;
        }
    }
}

// A template that has had an instance stays loaded: it is small, and screens open again and again.
Ref<SceneObject> Assets::Instantiate(std::string_view address, Ref<SceneObject> parent) {
    const auto source = Load<Template>(address);
    if (!source)
        return {};
    const Ref<SceneObject> instance = ::Instantiate(source->Root(), parent);
    // Empty references are dropped here, before each addition, so the list does not keep growing
    // with them.
    std::erase(instances, Ref<SceneObject>());
    return instances.emplace_back(instance);
}

bool Assets::ReleaseInstance(const Ref<SceneObject>& instance) {
    if (!instance || std::erase(instances, instance) == 0)
        return false;
    instance->Destroy();
    return true;
}

void Assets::Update() {
    // The queue is emptied before any load runs, so a load that defers another adds it to the next
    // Update and not to the list being walked.
    for (const Action<>& load : std::exchange(deferred, {}))
        RunGuarded(load);
}
