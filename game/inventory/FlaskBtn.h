#pragma once
// The merge (flask) button of the inventory screen. So far only whether a merge is on offer,
// which the inventory tab's badge asks.
namespace game {

class FlaskBtn {
public:
    // Merging is not offered yet, so never.
    static bool CheckMergeAvailable() { return false; }
};

}  // namespace game
