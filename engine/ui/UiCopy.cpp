/*
 * Duplicates an interface object by walking its tree: each object gets its local pose, then a
 * fresh component for each rect, image, text or button found on it, then its children by
 * recursion. Fields are assigned one by one, so a field added to one of those components is not
 * carried over until it is listed here. Objects are filled while inactive and take the original's
 * own active flag last.
 */
#include "engine/ui/UiCopy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The part that images and texts have in common; each caller adds its own fields afterwards.
void CopyGraphic(const Graphic& from, Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.SetEnabled(from.Enabled());
}

void CopyInto(const GameObject& original, GameObject& copy) {
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    // Local values, not world ones: the copy sits relative to its new parent as the original does
    // to its own.
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    for (const auto& c : original.Components()) {
        if (const auto* rect = CastCache::As<const RectTransform>(c.get())) {
            auto& r = copy.AddComponent<RectTransform>();
            r.anchorMin = rect->anchorMin;
            r.anchorMax = rect->anchorMax;
            r.pivot = rect->pivot;
            r.anchoredPosition = rect->anchoredPosition;
            r.sizeDelta = rect->sizeDelta;
        } else if (const auto* image = CastCache::As<const Image>(c.get())) {
            auto& i = copy.AddComponent<Image>();
            CopyGraphic(*image, i);
            i.sprite = image->sprite;
            i.type = image->type;
            i.fillMethod = image->fillMethod;
            i.fillOrigin = image->fillOrigin;
            i.fillAmount = image->fillAmount;
            i.fillClockwise = image->fillClockwise;
            i.fillCenter = image->fillCenter;
            i.preserveAspect = image->preserveAspect;
        } else if (const auto* text = CastCache::As<const Text>(c.get())) {
            auto& t = copy.AddComponent<Text>();
            CopyGraphic(*text, t);
            // The whole style: a copy left at the defaults draws its text at another size and
            // place than the original (a price at 36 units in a 34-unit button).
            t.text = text->text;
            t.fontSize = text->fontSize;
            t.fontStyle = text->fontStyle;
            t.alignment = text->alignment;
            t.richText = text->richText;
            t.enableAutoSizing = text->enableAutoSizing;
            t.fontSizeMin = text->fontSizeMin;
            t.fontSizeMax = text->fontSizeMax;
            t.outlineColor = text->outlineColor;
            t.outlineWidth = text->outlineWidth;
            t.underlay = text->underlay;
            t.underlayColor = text->underlayColor;
            t.underlayOffset = text->underlayOffset;
        } else if (const auto* button = CastCache::As<const Button>(c.get())) {
            auto& b = copy.AddComponent<Button>();
            b.interactable = button->interactable;
            b.SetEnabled(button->Enabled());
        }
    }
    // Children are created under the copy's transform, so the tree keeps its shape at any depth.
    for (const Transform* child : from.Children()) {
        const GameObject& childObject = child->GetGameObject();
        GameObject& childCopy = copy.GetWorld().CreateObject(childObject.name, &to);
        // Switched off before any component is added, for the same reason as the root: nothing
        // should wake with half its fields set.
        childCopy.SetActive(false);
        CopyInto(childObject, childCopy);
        childCopy.SetActive(childObject.ActiveSelf());
    }
}

}  // namespace

GameObject& CopyUiObject(const GameObject& original, Transform* parent) {
    GameObject& copy = original.GetWorld().CreateObject(original.name, parent);
    // Must come before CopyInto, which adds components first and fills them after; the last
    // SetActive then wakes a finished object, or leaves it off if the original was off.
    copy.SetActive(false);
    CopyInto(original, copy);
    copy.SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace engine
