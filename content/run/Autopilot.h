#pragma once
// A player's fingers for development runs, tests and benchmarks: it presses the scene's buttons
// at their screen points, through the input layer like a touch screen, deciding every frame
// from the game's state. In a fight it steps aside when an enemy's blow is about to land (or
// holds the shield up when no dodge is ready), otherwise it holds a ready attack button, drags
// the aim onto a body part that is still on (of a herd, a living member) and lets go once the
// action may be released. In the menus it presses Play, Repair, Next, the win screen's tap-to-close, and after a loss Retry
// or the revive offer's "no, thanks", as they show. From level 3 on it takes the planet map's
// road: the Missions tab, a pointer with an open mission, the card's Play, a sequence's box;
// there it first claims a finished patrol and the daily missions and milestones that wait.
// A menu lesson comes first: it taps where the lesson's arrow or hand points.
// It watches the adverts it is offered (the revive offer's, the win screen's bonus, the shop's
// combo, the loot-box screen's free boxes) to their end, answers the store's confirmation with
// Buy, and at each new level visits the shop (what the video and its cores buy) and the
// loot-box screen (the boxes it can afford, opened).
// Once the league is open it plays every other fight there (the league tab, Play, the
// roulette), and claims a finished week as soon as it sees one.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class World;
template <class T>
class Ref;
}  // namespace engine

namespace game {
class ControlButton;
class Enemy;
class PlayerController;
class SmallEnemiesHerd;
}  // namespace game

namespace content {

class SceneButtons;

class Autopilot : public engine::Behaviour {
public:
    Autopilot();
    ~Autopilot() override;

    void Start() override;
    void Update() override;

    static Autopilot& Attach(engine::World& world);

    // Off: the menu's Play and Repair are left to someone else (one fight on demand is the
    // whole run).
    bool pressPlay = true;
    float dodgeLead = 0.3f;         // seconds of real time before a blow lands
    float menuTapInterval = 1.0f;   // seconds between two taps on menu buttons
    float aimTolerance = 1.5f;      // degrees either way
    float longestHold = 2.0f;       // seconds, when the aim never settles

private:
    // Finds the scene's buttons again, with every part built so far.
    void IndexButtons();
    void PlayMenus();
    void Fight();
    bool TapMenuButton(int id);
    // The planet map's road; true when it tapped.
    bool PlayPlanetMap();
    // The planets screen's claims: a finished patrol, claimable daily missions and weekly
    // milestones, and the popups closed once nothing is left; true when it tapped.
    bool PlayDaily();
    // A menu lesson holds the menu: the finger goes where its arrow or hand points once it has
    // come to rest there, as a person's would. True while a lesson runs, and when it taps the
    // Missions tab to go back to the fights after one.
    bool PlayLessons();
    bool TapAt(engine::Vector2 point);
    // The services kit's popups, as a player answers them: agree to the consent asked for at
    // the start, and put the rating off.
    bool PlayConsent();
    bool PlayRating();
    // The store's and the advert service's own panels, and the adverts of the end-of-fight
    // screens; true when it tapped or waits for an advert to end.
    bool PlayAdverts();
    // The purchase promotions closed and the VIP reward popups collected, as a player who buys
    // nothing would; true when it tapped or waits for the reward fly-in.
    bool PlayPromotions();
    // The shop and the loot-box screen, once each a level; true when it tapped.
    bool PlayShop();
    bool TapTab(const engine::Ref<engine::Image>& tabBackground);
    // The claimable box of a sequence, tapped where a touch reaches it; true when it tapped.
    bool ClaimSequenceBox();
    // The league's road; true while it has the menus (it tapped, or waits for the league).
    bool PlayLeague();
    // The map shows a locked planet the medals reach.
    bool UnlockableOnMap() const;
    // A tap on the element's centre when it is shown; true when it tapped.
    bool TapElement(const engine::GameObject* element);
    void Tap(game::ControlButton* button);
    void Press(game::ControlButton* button);
    void Lift();
    // The finger's next point to turn the aim onto `target`; the angle still to go, in degrees.
    float AimFinger(engine::Vector3 target, engine::Vector2& finger) const;
    static bool TargetOf(const game::Enemy& enemy, engine::Vector3& target);
    // Of a herd: its living member nearest the aim's line.
    static bool MemberTargetOf(const game::SmallEnemiesHerd& herd, engine::Vector3& target);

    static constexpr int kFinger = 0;
    std::unique_ptr<SceneButtons> buttons;
    // The daily missions' cards and weekly milestones, built on the window's first show, were in
    // the scene when the buttons were found.
    bool dmWindowIndexed = false;
    // Likewise the patrol popup's buttons and the planet mission card, built on their first show.
    bool patrolIndexed = false;
    bool missionCardIndexed = false;
    // And the shop's tiles, built on its first show.
    bool shopIndexed = false;
    int playId = -1;
    int repairId = -1;
    int nextId = -1;
    int retryId = -1;
    int noThanksId = -1;
    int missionPlayId = -1;
    int sequenceBoxId = -1;
    int planetUnlockId = -1;
    int patrolButtonId = -1;
    int patrolClaimId = -1;
    int patrolBackId = -1;
    int dmButtonId = -1;
    int dmCloseId = -1;
    int pointerIds[5] = {-1, -1, -1, -1, -1};
    int storeBuyId = -1;
    int advertCloseId = -1;
    int reviveVideoId = -1;
    int winBonusId = -1;
    int comboId = -1;
    int freeBoxesId = -1;
    int buyBoxId = -1;
    int buyAdvancedId = -1;
    int buyUltraId = -1;
    int openBoxesId = -1;
    std::vector<int> coinOfferIds;
    std::vector<int> coresPackIds;
    int shopLevel = 0;      // the level whose shop visit is done
    int lootBoxLevel = 0;   // the level whose loot-box visit is done
    int shopStep = 0;
    bool lootBoxVisitStarted = false;
    float visitEnds = 0.0f;  // unscaled seconds: a visit that finds nothing more to do ends
    int videosAskedOnScreen = 0;
    bool holding = false;
    engine::Vector2 finger;
    float heldSince = 0.0f;  // unscaled seconds
    float nextMenuTap = 0.0f;
    bool dodgeLeftNext = true;
    // The next fight is a league match; flips at every fight's start.
    bool nextFightInLeague = true;
    bool wasFighting = false;
};

}  // namespace content
