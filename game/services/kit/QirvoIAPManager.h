#pragma once
// The kit's purchase-revenue reporting. The shop is the store's one listener: it grants each
// purchase and reports its revenue once (GameManager.TrackAdjustRevenueEvent). A second
// listener here would mark purchases processed without granting them and count revenue
// twice, so this component only says where revenue goes and steps aside.
#include "engine/scene/Behaviour.h"

namespace game {

class QirvoIAPManager : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
