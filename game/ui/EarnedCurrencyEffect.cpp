#include "game/ui/EarnedCurrencyEffect.h"

#include <utility>

#include "engine/math/SaturatingInt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiCopy.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"

namespace game {

namespace {
const engine::Color kAmountGreen{46.0f / 255.0f, 215.0f / 255.0f, 0.0f, 1.0f};
constexpr float kAmountTextTime = 1.25f;
}  // namespace

void EarnedCurrencyEffect::Awake() {
    coins.clear();
    if (coin && coinsCount > 0) {
        // Hidden before it is copied, as its Init hides it and every copy anyway: the copies
        // then first wake when they fly.
        coin->GetGameObject().SetActive(false);
        coins.push_back(coin);
        SetUp(*coin, 0);
        DeferCopies();
    }
    if (moneyAmountText) moneyAmountText->color = kAmountGreen;
    tweenMoneyAmount = TweenValue(kAmountTextTime, [this](float v) {
        if (moneyAmountTransform) {
            const float s = moneyScaleCurve.Evaluate(v);
            moneyAmountTransform->localScale = {s, s, s};
        }
        if (moneyAmountText)
            moneyAmountText->color = Tween::GetColorWithAlpha(kAmountGreen, moneyColorCurve.Evaluate(v));
    });
    tweenMoneyAmount.onComplete = [this] {
        if (moneyAmountTransform) moneyAmountTransform->GetGameObject().SetActive(false);
    };
    if (moneyAmountTransform) moneyAmountTransform->GetGameObject().SetActive(false);
}

void EarnedCurrencyEffect::MakeCopies() {
    if (coins.empty() || !coin) return;
    engine::Transform* parent = &GetTransform();
    for (int i = 1; i < coinsCount; ++i) {
        engine::GameObject& copy = engine::CopyUiObject(coin->GetGameObject(), parent);
        auto& item = copy.AddComponent<EarnedCoinGUI>();
        // The copy's component needs the copy's own models, found by the names of the template's;
        // pointing at the template's would switch and show the wrong item's look.
        item.coinGO = engine::Ref<engine::GameObject>();
        item.coreGO = engine::Ref<engine::GameObject>();
        if (coin->coinGO)
            if (auto* t = copy.GetTransform().Find(coin->coinGO->name)) item.coinGO = t->GetGameObject();
        if (coin->coreGO)
            if (auto* t = copy.GetTransform().Find(coin->coreGO->name)) item.coreGO = t->GetGameObject();
        coins.push_back(item);
        SetUp(item, i);
    }
}

// Each item's wait is its place in the whole pool, so the template's is set for the pool's size.
void EarnedCurrencyEffect::SetUp(EarnedCoinGUI& item, int i) {
    item.Init(&GetTransform());
    // With 20 items the waits run from 0.2 s for the first to 0.675 s for the last.
    item.SetWait(0.5f * static_cast<float>(i) / static_cast<float>(coinsCount) + 0.2f);
    item.targetPos = [this] { return TargetPos(); };
    item.onLanded = [this, &item] { OnItemLanded(item); };
}

void EarnedCurrencyEffect::PlayItems(std::function<void()> onComplete, int before, int amount,
                                     bool playText) {
    pool.Ensure();
    BeforeFX() = before;
    AddedFX() = 0;
    const int n = static_cast<int>(coins.size());
    if (n == 0) {
        ShowCounter(0);
        if (onComplete) onComplete();
        return;
    }
    // Every item restarts, so the last one lands for every caller still waiting on it too.
    std::function<void()>& last = coins[n - 1]->onComplete;
    if (!last && !onComplete) {
        // Nobody waits: a callback that fits in place, so a plain flight allocates nothing.
        last = [this] { ShowCounter(0); };
    } else {
        last = [this, earlier = std::move(last), cb = std::move(onComplete)] {
            if (earlier) earlier();
            ShowCounter(0);
            if (cb) cb();
        };
    }
    if (playText) {
        if (moneyAmountTransform) moneyAmountTransform->GetGameObject().SetActive(true);
        if (moneyAmountText) moneyAmountText->text = AmountText(amount);
        tweenMoneyAmount.Start();
    }
    const int share = amount / n;
    for (int i = 0; i < n; ++i) {
        EarnedCoinGUI& item = *coins[i];
        item.addGold = i < n - 1 ? share : amount - (n - 1) * share;
        item.Play(IsCoin(), flight);
    }
    PlayStartSound();
    VibrationUnit::Vibrate(25);
}

void EarnedCurrencyEffect::OnItemLanded(EarnedCoinGUI& item) {
    item.active = false;
    item.GetGameObject().SetActive(false);
    // Both additions saturate, so a very large balance stops at the integer limit instead of
    // wrapping to a negative number.
    AddedFX() = engine::SaturatingAdd(AddedFX(), item.addGold);
    ShowCounter(engine::SaturatingAdd(BeforeFX(), AddedFX()));
    // Runs after the count above, so the stored value shown by the last item's callback replaces
    // the running sum and not the other way round.
    if (item.onComplete) {
        // Taken off first: the callback may start the next Play, which sets it again.
        const std::function<void()> cb = std::move(item.onComplete);
        item.onComplete = nullptr;
        cb();
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoinCollectSound(0.8f);
    VibrationUnit::VibrateSmart(12, 0.0385f);
}

}  // namespace game
