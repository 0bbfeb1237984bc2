#pragma once
// The fields of a class that the scene authors by name (its sounds, poses, curves, gradients,
// effects, bones and switches): one table per class that lists each name once, read by the
// base's setters, in place of a chain of name tests in each of them. A setter answers whether
// the class has the name, so content can tell a name nobody reads.
//
// A class writes its table with its own member pointers (SceneFields<AngryPlant>) and hands
// the base the same table over the base (SceneFields<Enemy>::Of); a class derived from another
// that has a table names that one in `inherits` and adds only its own.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

template <class Owner>
struct SceneFields {
    template <class V>
    using List = std::vector<std::pair<std::string_view, V Owner::*>>;

    List<engine::AudioClipRef> sounds = {};
    List<std::vector<engine::AudioClipRef>> soundLists = {};  // each naming adds one
    List<engine::Vector3> poses = {};
    List<engine::AnimationCurve> curves = {};
    List<engine::Gradient> gradients = {};
    List<engine::Ref<engine::ParticleSystem>> effects = {};
    List<std::vector<engine::Ref<engine::ParticleSystem>>> effectLists = {};  // each naming adds one
    List<engine::Ref<engine::Transform>> bones = {};
    List<bool> flags = {};
    const SceneFields* inherits = nullptr;

    // The table of subclass T's fields as fields of Owner; `inherits` is Owner's already.
    template <class T>
    static SceneFields Of(const SceneFields<T>& t, const SceneFields* inherits = nullptr) {
        SceneFields out;
        Convert(t.sounds, out.sounds);
        Convert(t.soundLists, out.soundLists);
        Convert(t.poses, out.poses);
        Convert(t.curves, out.curves);
        Convert(t.gradients, out.gradients);
        Convert(t.effects, out.effects);
        Convert(t.effectLists, out.effectLists);
        Convert(t.bones, out.bones);
        Convert(t.flags, out.flags);
        out.inherits = inherits;
        return out;
    }

    // Owner's field `name` of the kind `list` (and `lists`, which add) takes `value`; false when
    // the table, and those it inherits, have no such name.
    template <class V, class W>
    static bool Store(const SceneFields* table, List<V> SceneFields::*list,
                      List<std::vector<V>> SceneFields::*lists, Owner& owner, std::string_view name,
                      const W& value) {
        bool found = false;
        for (; table; table = table->inherits) {
            for (const auto& [n, member] : table->*list)
                if (n == name) {
                    owner.*member = value;
                    found = true;
                }
            if (lists)
                for (const auto& [n, member] : table->*lists)
                    if (n == name) {
                        (owner.*member).emplace_back(value);
                        found = true;
                    }
        }
        return found;
    }

private:
    template <class V, class T>
    static void Convert(const std::vector<std::pair<std::string_view, V T::*>>& from, List<V>& to) {
        to.reserve(from.size());
        // A member of the subclass is a member of every object of it, so the cast back up is
        // sound for the owners the table is used on.
        for (const auto& [name, member] : from)
            to.emplace_back(name, static_cast<V Owner::*>(member));
    }
};

}  // namespace game
