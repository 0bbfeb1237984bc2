#pragma once
// The panels of the local store and advert service, drawn over everything on a canvas of their
// own: the purchase confirmation (what is bought, its price, Buy and Cancel), the full-screen
// advert with its countdown and close button, and the banner strip along the bottom. Each frame
// they show what the local stand-ins hold and hand the player's answer back to them; with other
// services in use they stay hidden. Texts change only when what they show changes.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Button;
class GameObject;
class Text;

class ServicePanels : public Behaviour {
public:
    void Start() override;
    void Update() override;

    // Builds the panels with the look as authored by then; at Start at the latest.
    void Build();

    // The look, authored before Start.
    Color dimColor{0.0f, 0.0f, 0.0f, 0.6f};
    Color panelColor{0.1f, 0.13f, 0.2f, 1.0f};
    Color buyColor{0.2f, 0.65f, 0.3f, 1.0f};
    Color cancelColor{0.45f, 0.45f, 0.5f, 1.0f};
    Color advertColor{0.16f, 0.08f, 0.3f, 1.0f};
    Color bannerColor{0.12f, 0.12f, 0.14f, 1.0f};
    Color textColor{0.95f, 0.95f, 0.9f, 1.0f};
    std::string advertTitle = "ADVERT";
    std::string bannerText = "ADVERT";
    float bannerHeight = 72.0f;  // canvas units of the 1080-wide reference screen
    int sortingOrder = 100;

    // Built at Start.
    Ref<GameObject> go_confirm;
    Ref<GameObject> go_advert;
    Ref<GameObject> go_banner;
    Ref<Text> txt_product;
    Ref<Text> txt_price;
    Ref<Text> txt_countdown;
    Ref<Text> txt_placement;
    Ref<Button> btn_buy;
    Ref<Button> btn_cancel;
    Ref<Button> btn_close;

private:
    void ShowConfirm();
    void ShowAdvert(double now);

    std::string shownProduct;   // id on the confirmation
    std::string shownPlacement;
    int shownSecond = -1;
    bool built = false;
};

}  // namespace engine
