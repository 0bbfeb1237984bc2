/*
 * Builds the one object that holds the game's sounds: a root with the SoundPlayer component and a
 * child object for each audio source. BuildSoundPlayer keeps the root inactive while AddSource
 * makes the music, effect and loop sources and AuthorClips fills the clip fields, then activates
 * it. The sources carry volume and looping, while the clips carry just a name and a length.
 */
#include "content/core/SoundContent.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/SoundPlayer.h"

namespace content {

namespace {
using engine::AudioClip;
using engine::AudioSource;

// Makes a child object of `parent` with one source on it. Without a clip the source starts empty,
// as the Sfx ones do, and something else has to give it a sound to play.
AudioSource& AddSource(engine::World& world, engine::GameObject& parent, const std::string& name,
                       float volume, bool loop = false, engine::AudioClipRef clip = nullptr) {
    engine::GameObject& object = world.CreateObject(name, &parent.GetTransform());
    auto& source = object.AddComponent<AudioSource>();
    source.volume = volume;
    source.loop = loop;
    source.clip = std::move(clip);
    return source;
}

// Fills only the clip fields and creates no scene object, so it can run at any point before the
// root is activated. The number beside each name is the clip's length; a clip left out here keeps
// whatever the component starts with.
void AuthorClips(game::SoundPlayer& p) {
    p.btnClick = AudioClip::Create("btn_click", 0.12f);
    p.wzhooh = AudioClip::Create("wzhooh", 0.35f);
    p.coinsMany = AudioClip::Create("coins_many", 1.2f);
    // A list of variants of one sound. The assignment replaces the whole list, so its size is the
    // number of clips written here: three.
    p.coinCollectSounds = {AudioClip::Create("coin_collect_1", 0.25f),
                           AudioClip::Create("coin_collect_2", 0.25f),
                           AudioClip::Create("coin_collect_3", 0.28f)};
    p.registerCash = AudioClip::Create("register_cash", 0.9f);
    p.corium = AudioClip::Create("corium", 0.6f);
    p.paSound = AudioClip::Create("pa", 0.2f);
    p.bang = AudioClip::Create("bang", 0.8f);
    p.projectile = AudioClip::Create("projectile", 0.4f);
    p.blocked = AudioClip::Create("blocked", 0.3f);
    p.blockedPerfect = AudioClip::Create("blocked_perfect", 0.45f);
    p.energyShieldBlocked = AudioClip::Create("energy_shield_blocked", 0.4f);
    p.energyShieldBroken = AudioClip::Create("energy_shield_broken", 0.9f);
    p.birds = AudioClip::Create("birds", 2.5f);
    p.cannonShot = AudioClip::Create("cannon_shot", 1.1f);
    p.enemyLanding = AudioClip::Create("enemy_landing", 0.7f);
    p.hudLoad = AudioClip::Create("hud_load", 0.6f);
    p.gong = AudioClip::Create("gong", 2.8f);
    p.moduleDamaged = AudioClip::Create("module_damaged", 0.5f);
    p.moduleHit = AudioClip::Create("module_hit", 0.3f);
    p.boneBreakSound = AudioClip::Create("bone_break", 0.5f);
    p.stoneHit = AudioClip::Create("stone_hit", 0.3f);
    p.stoneBreak = AudioClip::Create("stone_break", 0.8f);
    p.plasticHit = AudioClip::Create("plastic_hit", 0.25f);
    p.plasticBreak = AudioClip::Create("plastic_break", 0.6f);
    p.upgrade = AudioClip::Create("upgrade", 1.0f);
    p.repair = AudioClip::Create("repair", 1.3f);
    p.fists = AudioClip::Create("fists", 0.3f);
    p.windStroke = AudioClip::Create("wind_stroke", 0.5f);
    p.winSound = AudioClip::Create("win", 3.0f);
    p.defeatSound = AudioClip::Create("defeat", 2.5f);
    p.rocketLaunch = AudioClip::Create("rocket_launch", 0.9f);
    p.swingSound = AudioClip::Create("swing", 0.35f);
    p.bladeWaveSound = AudioClip::Create("blade_wave", 0.7f);
    p.reviveSound = AudioClip::Create("revive", 1.5f);
    p.menuOpenSound = AudioClip::Create("menu_open", 0.3f);
    p.menuCloseSound = AudioClip::Create("menu_close", 0.3f);
    p.gunReloadSound = AudioClip::Create("gun_reload", 0.6f);
    p.teleportSound = AudioClip::Create("teleport", 0.9f);
    p.enemyRobotDmg = AudioClip::Create("enemy_robot_dmg", 0.4f);
    p.pistolShoot = AudioClip::Create("pistol_shoot", 0.3f);
    p.laserShoot = AudioClip::Create("laser_shoot", 0.35f);
    p.projectileShoot = AudioClip::Create("projectile_shoot", 0.4f);
    p.smallEnemyDestroyClip = AudioClip::Create("small_enemy_destroy", 0.5f);
    // Three variants again, with the last slightly longer at 0.22 against 0.2.
    p.smallEnemyDmgClips = {AudioClip::Create("small_enemy_dmg_1", 0.2f),
                            AudioClip::Create("small_enemy_dmg_2", 0.2f),
                            AudioClip::Create("small_enemy_dmg_3", 0.22f)};
    p.glassBreakClips = {AudioClip::Create("glass_break_1", 0.6f), AudioClip::Create("glass_break_2", 0.5f),
                         AudioClip::Create("glass_break_3", 0.55f)};
    p.joyfulNuke = AudioClip::Create("joyful_nuke", 2.0f);
    p.smallEnemyFireIndication = AudioClip::Create("small_enemy_fire_indication", 0.5f);
    p.specialLvlSpawn = AudioClip::Create("special_lvl_spawn", 1.8f);
    p.showLootClip = AudioClip::Create("show_loot", 0.7f);
    p.incomeReceive1 = AudioClip::Create("income_receive_1", 0.8f);
    p.skipIt = AudioClip::Create("skip_it", 0.6f);
}
}  // namespace

// Call it once per run, since the object outlives scene loads and a second call would add a second
// player. The distance curve set near the end runs from volume 1 at 0.2 to 0 at 1, so 0.6, halfway
// between, gives 0.5.
engine::GameObject& BuildSoundPlayer(engine::World& world) {
    // Built inactive so that the sound player wakes with its sources already authored.
    engine::GameObject& root = world.CreateObject("SoundPlayer");
    root.SetActive(false);
    // Marking the root is enough for the sources, as they are all its children.
    world.DontDestroyOnLoad(root);
    auto& player = root.AddComponent<game::SoundPlayer>();

    // The braces are evaluated left to right, so the position in the list follows the order
    // written: menu 0, battle 1, boss 2, pvp 3. Inserting a track in the middle shifts the index
    // of those after it.
    player.musicClips = {
        AddSource(world, root, "Music_menu", 0.6f, true, AudioClip::Create("music_menu", 96.0f)),
        AddSource(world, root, "Music_battle", 0.5f, true, AudioClip::Create("music_battle", 118.0f)),
        AddSource(world, root, "Music_boss", 0.55f, true, AudioClip::Create("music_boss", 132.0f)),
        AddSource(world, root, "Music_pvp", 0.5f, true, AudioClip::Create("music_pvp", 104.0f)),
    };
    // Four sources without a clip, so up to four effects can each have a source of their own; the
    // last is quieter at 0.8.
    player.audioSources = {
        AddSource(world, root, "Sfx_0", 1.0f),
        AddSource(world, root, "Sfx_1", 1.0f),
        AddSource(world, root, "Sfx_2", 1.0f),
        AddSource(world, root, "Sfx_3", 0.8f),
    };
    // Also kept in a field of its own, apart from the effect sources, because this loop is started
    // and stopped by itself.
    player.tickTackSource =
        AddSource(world, root, "TickTack", 0.7f, true, AudioClip::Create("tick_tack", 1.0f));
    player.electrumSource =
        AddSource(world, root, "Electrum", 0.45f, true, AudioClip::Create("electrum_hum", 2.0f));
    // Switched off on its own object, so activating the root below does not wake the hum; it stays
    // off until this object is activated.
    player.electrumSource->GetGameObject().SetActive(false);
    // The loops follow the sound setting's mute as well.
    player.audioSourcesOther = {player.tickTackSource, player.electrumSource};

    // Has to come before the activation below, or the player would wake without its clips.
    AuthorClips(player);
    // Full volume up to a fifth of the range, then down to silence at the range's end.
    player.volumeDistCurve = engine::AnimationCurve::Linear(0.2f, 1.0f, 1.0f, 0.0f);

    // The last step: from here the player and its active children wake, so any new field must be
    // set above this line.
    root.SetActive(true);
    return root;
}

}  // namespace content
