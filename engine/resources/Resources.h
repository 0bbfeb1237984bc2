#pragma once
// Named assets shared by whoever loads them: materials, sprites, animator controllers,
// tables. Content registers them at start-up next to the prefabs; game code loads them by
// name and type. A load returns the one shared instance, as an engine's loaded asset is
// shared. Static state: ResetStatics clears it and content registers again.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Resources {
public:
    // A second registration under a name replaces the first, with a log line.
    template <class T>
    static void Register(std::string name, std::shared_ptr<T> asset) {
        Store(std::move(name), std::const_pointer_cast<std::remove_cv_t<T>>(std::move(asset)),
              TypeTag<std::remove_cv_t<T>>());
    }

    // Null with one log line when the name is unknown or names an asset of another type
    // (the type must be the registered one, not a base of it).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        const std::shared_ptr<void>* asset = Find(name, TypeTag<std::remove_cv_t<T>>());
        return asset ? std::static_pointer_cast<T>(*asset) : nullptr;
    }

    static bool Contains(std::string_view name);
    static void ResetStatics();

private:
    // One address per type, so no run-time type information is needed.
    template <class T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }
    static void Store(std::string name, std::shared_ptr<void> asset, const void* type);
    static const std::shared_ptr<void>* Find(std::string_view name, const void* type);
};

}  // namespace engine
