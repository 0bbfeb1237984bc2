/*
 * Builds the store and advert panels once, hidden, then matches them each frame to what the local
 * services report. State comes in through Update(), which compares it with the last product,
 * placement and second shown. Answers go out through the button handlers, which call the service
 * and leave the panels alone; a later Update() hides a panel once the service no longer reports
 * anything for it. The services are looked up at each use and no pointer to them is kept.
 */
#include "engine/services/ServicePanels.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// As the calls below use it, equal anchors make `size` the object's own size, while anchors at 0
// and 1 stretch it over the parent and `size` is only what is added to that, hence the zeros.
RectTransform& Place(GameObject& go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size) {
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// Both anchors sit at the parent's middle, so `pos` is an offset from there.
Image& Panel(World& world, const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto& image = go.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& Label(World& world, const char* name, Transform* parent, Vector2 pos, Vector2 size, const std::string& text,
            float fontSize, Color color) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto& label = go.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

// Panel() brings the Image and the Button joins it on the same object. The caption is a child of
// the same size, so it stays centred on the button.
Button& PanelButton(World& world, const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color,
                    const char* caption, Color textColor) {
    Image& image = Panel(world, name, parent, pos, size, color);
    Label(world, "Label", &image.GetTransform(), {}, size, caption, 44.0f, textColor);
    return image.GetGameObject().AddComponent<Button>();
}

}  // namespace

// Has no effect when Build() was already called by hand.
void ServicePanels::Start() {
    Build();
}

void ServicePanels::Build() {
    if (built) return;
    // Set before anything is created; a later call, such as Start() after an early Build(), must
    // not make a second canvas.
    built = true;
    World& world = GetGameObject().GetWorld();
    GameObject& root = world.CreateObject("ServicePanels", &GetTransform());
    Place(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    Transform* canvas = &root.GetTransform();

    // The banner first, so that a full-screen advert or a confirmation covers it.
    GameObject& banner = world.CreateObject("AdvertBanner", canvas);
    // Spans the bottom edge and is raised by half its height, 36 for a height of 72, which puts
    // its lower edge on the screen's when the pivot is centred.
    Place(banner, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, bannerHeight * 0.5f}, {0.0f, bannerHeight});
    auto& strip = banner.AddComponent<Image>();
    strip.color = bannerColor;
    strip.raycastTarget = false;  // a placeholder: taps reach the game as they would beside a real one
    Label(world, "Text", &banner.GetTransform(), {}, {600.0f, bannerHeight}, bannerText, bannerHeight * 0.5f, textColor);
    // Each panel is hidden once it is complete; ShowAdvert() and ShowConfirm() switch it on when
    // the service has something to show.
    banner.SetActive(false);
    go_banner = banner;

    GameObject& advert = world.CreateObject("AdvertScreen", canvas);
    Place(advert, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    advert.AddComponent<Image>().color = advertColor;  // takes every tap while it plays
    Label(world, "Title", &advert.GetTransform(), {0.0f, 260.0f}, {900.0f, 160.0f}, advertTitle, 110.0f, textColor);
    // Left empty here: ShowAdvert() writes the placement and the countdown when an advert starts.
    txt_placement = Label(world, "Placement", &advert.GetTransform(), {0.0f, 130.0f}, {900.0f, 70.0f}, "", 40.0f,
                          {textColor.r, textColor.g, textColor.b, 0.7f});
    txt_countdown = Label(world, "Countdown", &advert.GetTransform(), {0.0f, -80.0f}, {400.0f, 240.0f}, "", 200.0f,
                          textColor);
    GameObject& closeGo = world.CreateObject("ButtonAdvertClose", &advert.GetTransform());
    // Pinned to the top right corner. Its centre lies 110 in from both edges and half its size is
    // 75, which leaves a margin of 35.
    Place(closeGo, {1.0f, 1.0f}, {1.0f, 1.0f}, {-110.0f, -110.0f}, {150.0f, 150.0f});
    closeGo.AddComponent<Image>().color = cancelColor;
    Label(world, "Label", &closeGo.GetTransform(), {}, {150.0f, 150.0f}, "\u00d7", 96.0f, textColor);
    btn_close = closeGo.AddComponent<Button>();
    // Captures nothing, so the handler cannot outlive what it points to. It asks for the local
    // service at the tap and does nothing when another implementation is in use.
    btn_close->onClick = [] {
        if (LocalAdvertService* ads = Services::GetLocalAdverts()) ads->Close(Time::RealtimeSinceStartupPrecise());
    };
    advert.SetActive(false);
    go_advert = advert;

    GameObject& confirm = world.CreateObject("PurchaseConfirmation", canvas);
    Place(confirm, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    confirm.AddComponent<Image>().color = dimColor;  // the game behind waits for the answer
    Image& box = Panel(world, "Panel", &confirm.GetTransform(), {}, {820.0f, 560.0f}, panelColor);
    Transform* b = &box.GetTransform();
    Label(world, "Title", b, {0.0f, 200.0f}, {760.0f, 80.0f}, "Confirm purchase", 50.0f, textColor);
    txt_product = Label(world, "Product", b, {0.0f, 90.0f}, {760.0f, 90.0f}, "", 56.0f, textColor);
    txt_price = Label(world, "Price", b, {0.0f, -10.0f}, {760.0f, 80.0f}, "", 60.0f, {1.0f, 0.85f, 0.3f, 1.0f});
    // Buy lies to the right and Cancel to the left. With centres at 180 either side and a width of
    // 320, the inner edges are at 20 and -20, a gap of 40.
    btn_buy = PanelButton(world, "ButtonStoreBuy", b, {180.0f, -170.0f}, {320.0f, 130.0f}, buyColor, "Buy", textColor);
    btn_cancel = PanelButton(world, "ButtonStoreCancel", b, {-180.0f, -170.0f}, {320.0f, 130.0f}, cancelColor,
                             "Cancel", textColor);
    btn_buy->onClick = [] {
        if (LocalStoreService* store = Services::GetLocalStore()) store->AnswerPrompt(true);
    };
    btn_cancel->onClick = [] {
        if (LocalStoreService* store = Services::GetLocalStore()) store->AnswerPrompt(false);
    };
    confirm.SetActive(false);
    go_confirm = confirm;
}

void ServicePanels::Update() {
    // Before Build() there are no panels to update.
    if (!built) return;
    ShowConfirm();
    ShowAdvert(Time::RealtimeSinceStartupPrecise());
}

void ServicePanels::ShowConfirm() {
    const LocalStoreService* store = Services::GetLocalStore();
    const StoreProduct* product = store ? store->PromptedProduct() : nullptr;
    // The present state is compared first, so SetActive() runs only when the panel has to change.
    if (go_confirm && go_confirm->ActiveSelf() != (product != nullptr)) go_confirm->SetActive(product != nullptr);
    if (!product) {
        // Forgetting the id makes the next prompt write its texts again, even for the same
        // product.
        shownProduct.clear();
        return;
    }
    if (product->definition.id == shownProduct) return;
    shownProduct = product->definition.id;
    if (txt_product) txt_product->text = product->definition.title;
    // A price of 4.99 reads "$ 4.99"; anything beyond 31 characters is cut off, still with its
    // terminating null.
    char price[32];
    std::snprintf(price, sizeof price, "$ %.2f", product->definition.price);
    if (txt_price) txt_price->text = price;
}

void ServicePanels::ShowAdvert(double now) {
    const LocalAdvertService* ads = Services::GetLocalAdverts();
    const LocalAdvertService::Showing* showing = ads ? ads->Current() : nullptr;
    // The banner follows its own flag and may be on with or without a full-screen advert.
    const bool banner = ads && ads->IsBannerShown();
    if (go_banner && go_banner->ActiveSelf() != banner) go_banner->SetActive(banner);
    if (go_advert && go_advert->ActiveSelf() != (showing != nullptr)) go_advert->SetActive(showing != nullptr);
    if (!showing) {
        // -1 stands for no second shown, so the next advert writes its countdown even when it
        // opens on the number where this one stopped.
        shownSecond = -1;
        shownPlacement.clear();
        return;
    }
    if (showing->placement != shownPlacement) {
        shownPlacement = showing->placement;
        if (txt_placement) txt_placement->text = showing->placement;
    }
    // Rounded up, so 4.2 seconds left reads 5 and 0.1 still reads 1. The text goes blank only when
    // no time is left.
    const int second = static_cast<int>(std::ceil(ads->SecondsLeft(now)));
    if (second == shownSecond) return;
    shownSecond = second;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", second);
    if (txt_countdown) txt_countdown->text = second > 0 ? digits : "";
}

}  // namespace engine
