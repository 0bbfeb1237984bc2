#pragma once
// The arena's authored numbers, in data/arena.json: the eleven locations with their sky, fog,
// water, gravity and crowd pose, the crowd's figures and helmets, the fight effects' colours
// and curves, and the win-pose double's accessories and armour parts. Read once
// at start-up, where a damaged table stops the program with one line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveShapes.h"
#include "game/core/TransformValues.h"

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct LocationRecord {
    std::string name;
    std::string kind;  // the location class without its "Background" prefix
    int planet = 0;
    int id = 0;
    engine::Color sky = engine::Color::White();
    engine::Color fogColor{0.42352942f, 0.88235295f, 0.8862745f, 1.0f};
    float fogOnPrepare = 0.015f;
    float fogOnActive = 0.015f;
    bool doTweenFog = false;
    bool enableWater = true;
    float gravityY = -12.81f;
    int stickmanPosesID = 0;
    bool alienEnvironment = false;
    // The ground and the props round the arena, drawn in the location's colours.
    std::vector<engine::PrimitiveShape> scenery;
    // The city's screen face among its Ridodev props: where it stands, the picture it keeps,
    // its smile's colour and timing, and how it is drawn; only where the entry has one.
    struct Screen {
        bool present = false;
        engine::Vector3 position;
        std::string picture;
        engine::Color smileColor = engine::Color::White();
        float smileShowDelay = 0.7f;
        float smileShowTime = 0.5f;
        std::vector<engine::PrimitiveShape> shapes;
    };
    Screen ridodevScreen;
};

struct FigureRecord {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 rotation;
    int idle = 0;
    float runawayDelay = 0.0f;
    int runawayDirection = 0;
    bool wearHelmet = false;
    engine::Vector3 celebrate;
    engine::Vector3 hideOffset;  // the hiding place at pose 0; later poses lie a little further out
};

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct ArenaData {
    std::vector<LocationRecord> locations;
    // The sun: the one directional light, turned by these Euler angles (degrees) from
    // shining along +z.
    engine::Vector3 sunRotation{50.0f, -30.0f, 0.0f};
    engine::Color sunColor{1.0f, 0.96f, 0.9f, 1.0f};
    float sunIntensity = 0.8f;
    game::TransformValues safetyHelmet{{0, 0.18f, 0}, {0, 0, 0}, {1, 1, 1}};
    game::TransformValues spaceHelmet{{0, 0.1f, 0}, {0, 0, 0}, {1.2f, 1.2f, 1.2f}};
    std::vector<FigureRecord> figures;
    engine::Color whiteNoiseDmgMax{1.0f, 0.15f, 0.1f, 0.85f};
    engine::Color whiteNoiseClr{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color vignetteColor{0.05f, 0.1f, 0.2f, 0.8f};
    std::vector<engine::Color> lightningGradient;  // evenly spaced colour keys
    std::vector<CurveKey> lightningAlpha;
    std::vector<engine::Color> gadostGradient;
    std::vector<CurveKey> gadostAlpha;
    int starCarriers = 3;
    engine::Vector3 upgradePosWeapon{-0.45f, 1.25f, 0.35f};
    engine::Vector3 upgradePosMelee{0.45f, 1.25f, 0.35f};
    engine::Vector3 winDoublePosHidden{0.0f, 0.0f, -2.5f};
    std::vector<std::string> backAccessories;  // by outfit id; "None" is the empty module
    std::vector<std::string> armourTopParts;
    std::vector<std::string> armourBottomParts;
};

// Bounds on what the table sizes: each entry builds objects or effect keys.
constexpr size_t kMaxLocations = 64;
constexpr size_t kMaxFigures = 256;
constexpr size_t kMaxArenaRows = 64;  // keys of one effect gradient or curve
constexpr int kMaxStarCarriers = 16;

// False, with one line in `error`, when the text is not a complete arena table; `what` names
// the file in it.
bool ParseArenaData(std::string_view text, const std::string& what, ArenaData& out, std::string& error);
// The same over a reader of the parsed text.
bool ParseArenaData(engine::JsonObjectReader& root, ArenaData& out, std::string& error);
bool ParseArenaData(const std::string& text, ArenaData& out, std::string& error);
// Reads arena.json from `folder` (empty: the content folder) and keeps it when sound.
bool LoadArenaTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& ArenaTableCache();
// The loaded table, or the content folder's, read on first use; the defaults (logged) when
// that cannot be read.
const ArenaData& CurrentArenaData();

}  // namespace content
