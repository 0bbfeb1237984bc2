/*
 * Shows the best milestone reached and pays the coins and cores granted for it. TryToShowUp starts
 * the shared panel flow, which calls Pay during the show; Pay settles the granted totals and then
 * clears them, which is what lets a tap close the panel.
 */
#include "game/meta/PvpCongratsMilestone.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpText.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"

namespace game {

// Showing uses the milestone up: the field goes back to -1, so another call returns false until a
// new place is set.
bool PvpCongratsMilestone::TryToShowUp(float delay) {
    if (milestoneTopX < 0) return false;
    ShowPanel(delay);
    if (text_place) text_place->text = std::to_string(milestoneTopX);
    milestoneTopX = -1;
    return true;
}

void PvpCongratsMilestone::OnMainTweenStart() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayRegisterCashSound();
}

void PvpCongratsMilestone::Pay() {
    const int coins = grantedMilestoneCoins;
    const int cores = grantedMilestoneCores;
    if (coins == 0 && cores == 0) return;
    std::string amount;
    list_rewards.Drop();
    PvpText::Grouped(coins, amount);
    if (Income_receivedElement* e = MakeElement(tmpl_coins, amount)) list_rewards.Add(e);
    {
        // The milestones' collected states and the currencies are made durable together: a
        // kill at any moment leaves the milestones either paid and collected or neither.
        const engine::PlayerPrefs::SaveBatch batch;
        if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->OnMilestoneRewardCollected();
        // The balance is read before crediting because the flying-currency effect takes the old
        // balance and the amount as separate arguments.
        const int coresBefore = PrefsCurrencies::cores;
        if (cores > 0) PrefsCurrencies::AddCores(cores, false, false);
        const int goldaBefore = PrefsCurrencies::golda;
        PrefsCurrencies::AddGolda(coins, false, true);
        if (cores > 0) {
            // Only one effect carries the wait restart: the cores' when there are cores, otherwise
            // the coins'.
            if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get()) fx->Play([this] { RestartWait(); }, coresBefore, cores, true);
            if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get()) fx->Play(nullptr, goldaBefore, coins, true);
        } else if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get()) {
            fx->Play([this] { RestartWait(); }, goldaBefore, coins, true);
        }
    }
    if (cores > 0) {
        PvpText::Grouped(cores, amount);
        if (Income_receivedElement* e = MakeElement(tmpl_cores, amount)) list_rewards.Add(e);
    }
    // Zero totals make NothingLeftToPay true and turn a repeated Pay into an early return.
    grantedMilestoneCoins = 0;
    grantedMilestoneCores = 0;
    ShowRewards(50.0f);
}

}  // namespace game
