#pragma once
// What a component tells the layout about the size it wants. A size of -1 means no opinion;
// among the components of one object the highest priority with an opinion wins, ties take
// the largest value. Groups compute their sizes from their children, so the rebuild calls
// the Calculate hooks children first, the horizontal pass before the vertical one.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
