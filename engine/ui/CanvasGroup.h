#pragma once
// Fades and gates a whole branch of a user interface at once. Its alpha multiplies the
// alpha of every graphic below it; when not interactable the buttons below are passed over
// as if they were not interactable themselves (other pointer targets still take touches);
// when it does not block raycasts, touches pass through the whole branch to whatever lies
// behind. A group that ignores parent groups starts the chain
// afresh. A disabled group has no effect.
#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    // The product of the alphas of the groups on this object and above it.
    static float GroupAlpha(const GameObject& go);
    // False when a group on this object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject& go);
    // False when a group on this object or above it does not block raycasts.
    static bool GroupsBlockRaycasts(const GameObject& go);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
