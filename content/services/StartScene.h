#pragma once
// The services kit's scenes: the first scene (the starter with its intro, consent popup,
// connectivity check and region lookup) and the kit's root of service objects.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The kit's service objects under one root that lives for the whole run: the cloud services,
// the advert managers, purchase revenue, play time, the social SDK and game analytics. Built
// with the first scene, inactive until its start-up ends; a game scene built on its own
// (tests, tools) builds it active.
engine::GameObject& BuildServicesKit(engine::World& world, bool active);
// The first scene; its starter holds the game scene (BuildGameScene) until it lets it go.
void BuildStartScene(engine::World& world);
// Whether a start scene's starter has let the game scene go and the game scene runs (true
// when there is no starter at all).
bool GameSceneRuns(const engine::World& world);
// Whether the start-up waits for the player to answer the consent popup.
bool StartUpWaitsForConsent(const engine::World& world);

}  // namespace content
