#pragma once
// Runs a layout over a branch of the interface: every layout element computes the sizes it
// asks for, children first, then every controller sets sizes and places children, parents
// first; the horizontal pass, then the vertical one. Controllers lay out by themselves when
// what they watch changes; this is for code that needs the result in the same frame.
namespace engine {

class GameObject;
class LayoutController;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `rect` and its branch now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Has the branch laid out at the next LateUpdate, from its layout root.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The topmost rectangle above `rect` reached through parents that hold a layout group:
    // where a change to `rect` has to be laid out from.
    static RectTransform& LayoutRoot(RectTransform& rect);

private:
    enum class Pass;
    static void Calculate(GameObject& go, Pass pass);
    static void Control(GameObject& go, Pass pass);
};

}  // namespace engine
