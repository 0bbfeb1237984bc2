/*
 * Runs a one-button box shop from click to hide: the click checks the cores, puts a box in stock,
 * has the base class roll and pile its loot, opens the box on the screen, takes the price and
 * sends the panel away. The base class asks for loot through two virtual getters, once each per
 * opened box. Showing, hiding and clicking all depend on the state in flowChecker. Init must run
 * first, since it builds the tables and tweens that the other methods use.
 */
#include "game/lootboxes/LootBoxSM_buySingle.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/Loot.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuaranteeItem.h"

namespace game {

// The box type is set before InitShop, which reads the held boxes by it and hands it to the
// guarantee. Deact comes last because it breaks the shake tween built above; it leaves the panel
// hidden and OFF, a state from which ShowUp can start.
void LootBoxSM_buySingle::Init() {
    SetInst();
    lootBoxType = BoxType();
    InitShop();
    BuildButtonTween(tween_showHide, rt_btn, hiddenY, deltaY);
    BuildShakeTween(tween_shake_fx, rt_btn);
    BuildTables();
    Deact();
}

void LootBoxSM_buySingle::BuildTables() {
    float main[4];
    MainWeights(main);
    std::vector<LootChance> items;
    // Entry r stands for rarity r + 1, so main[0] weighs rarity 1 and main[3] rarity 4. The rarity
    // is captured by value because the lambda outlives this loop. Without the pools controller it
    // gives null, which PrepareLootOfShop takes as no items.
    for (int r = 0; r < 4; ++r)
        items.emplace_back(main[r], [rarity = r + 1]() -> MyList<Loot*>* {
            if (EnemyController* e = EnemyController::inst.Get())
                e->CheckAddWeakenBonus(UpgradeWeakenBonusType::NEW_LOOT);
            EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
            return pools ? &pools->GenerateLoot(nullptr, rarity, false) : nullptr;
        });
    lootChanceController_main = LootChancesController(std::move(items));

    float extra[5];
    ExtraWeights(extra);
    // Pairs with extra by index: a pick of entry 4 gives 5 cards, while entry 0 gives a null list
    // and the box adds no cards.
    const int counts[5] = {0, 1, 2, 3, 5};
    std::vector<LootChance> cards;
    for (int i = 0; i < 5; ++i)
        cards.emplace_back(extra[i], [n = counts[i]]() -> MyList<Loot*>* {
            if (n == 0) return nullptr;
            UpgradeCardsController* c = UpgradeCardsController::inst.Get();
            return c ? &c->GenerateLoot(n) : nullptr;
        });
    lootChanceController_additional = LootChancesController(std::move(cards));
}

void LootBoxSM_buySingle::Deact() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tween_shake_fx.Break();
    GetGameObject().SetActive(false);
}

void LootBoxSM_buySingle::ShowUp(bool ignoreDelay) {
    // False can also mean that the delay has just started; its end calls ShowUp(true), and the
    // steps below run then.
    if (!BeginShowUp(ignoreDelay)) return;
    ApplyRemoteData();
    PrepareDescription();
    // A shake broken off by Deact can leave the button tilted, so it is set straight before it is
    // seen again.
    if (engine::RectTransform* rt = rt_btn.Get()) rt->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    RunForward(tween_showHide, LootBoxesMenuController::btns_showHide_time, &Easing::OutBack::inst);
}

void LootBoxSM_buySingle::HideDown() {
    if (!BeginHideDown()) return;
    RunBackward(tween_showHide, 0.7f * LootBoxesMenuController::btns_showHide_time, &Easing::OutQuad::inst);
}

void LootBoxSM_buySingle::PrepareLoot(bool openAll) {
    PrepareLootOfShop(openAll);
}

MyList<Loot*>* LootBoxSM_buySingle::GetLootList() {
    LootGuaranteeItem* guarantee = lootGuaranteeItem.Get();
    if (guarantee)
        if (MyList<Loot*>* guaranteed = guarantee->TryGetGuarantee()) return guaranteed;
    // Reached only when the guarantee gave nothing. The first rolled item is then reported to the
    // guarantee; a null or empty roll is not.
    MyList<Loot*>* loot = lootChanceController_main.Seed(-1, -1);
    if (guarantee && loot && !loot->IsEmpty() && (*loot)[0]) guarantee->CheckIfTheSameItem((*loot)[0]->lootedItem.Get());
    return loot;
}

MyList<Loot*>* LootBoxSM_buySingle::GetExtraLootList() {
    return lootChanceController_additional.Seed(-1, -1);
}

void LootBoxSM_buySingle::OnLootBoxTouchesFloor() {
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    RunForward(tween_shake_fx, LootBoxesMenuController::btnsShake_fx_time, nullptr);
}

void LootBoxSM_buySingle::AddLootBoxes(int quantityToAdd, bool write) {
    AddLootBoxesToShop(quantityToAdd, write);
}

void LootBoxSM_buySingle::PrepareDescription() {
    PrepareDescriptionOfShop();
}

void LootBoxSM_buySingle::ApplyRemoteData() {
    priceText = std::to_string(Price());
    if (engine::Text* t = text_price.Get()) t->text = priceText;
}

void LootBoxSM_buySingle::OnClick_buy() {
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    if (!menu || !menu->CanClick() || !IsOn()) return;
    // Read once, so the check, the charge, the log and the event name all use the same number.
    const int price = Price();
    if (PrefsCurrencies::cores < price) {
        ShowTooFewCores();
        return;
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoinsSplashSound(1.0f);
    engine::Log::Info(std::string("Loot boxes bought: 1 ") + (lootBoxType == LootBoxType::ULTRA ? "ultra" : "advanced") +
                      " for " + std::to_string(price) + " cores");
    // The cores paid, the box and what it holds: one save, or none.
    const engine::PlayerPrefs::SaveBatch batch;
    // The bought box passes through the stock: with 3 held the count becomes 4, then PrepareLoot
    // opens one and stores 3. That later write is why none is asked for here.
    AddLootBoxes(1, false);
    PrepareLoot(false);
    if (LootBoxesMenuController* m = LootBoxesMenuController::inst.Get()) m->OpenCurrentLootBox();
    PrefsCurrencies::AddCores(-price, true, true);
    MyFirebaseRemoteConfig::LogEvent("used_" + std::to_string(price) + EventSuffix());
    HideDown();
}

}  // namespace game
