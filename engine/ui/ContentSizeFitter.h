#pragma once
// Sizes its own rectangle to what its content asks for (a text's estimate, a group's sum
// of its children), per axis, keeping its anchors: a label that grows with its text, a
// list that grows with its rows.
#include "engine/ui/LayoutController.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool ControlsOwnSize() const override { return true; }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

protected:
    uint64_t LayoutInputsHash() const override;
};

}  // namespace engine
