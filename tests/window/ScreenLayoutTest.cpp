// The screens' layout on the game's 1080x1920 screen, as the window would draw it: every text
// inside the panel it is printed on and off the icons beside it, and no two parts of the
// interface that the design keeps apart lying over one another while they show. The texts are
// measured in the fonts the window draws them with.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/FontChain.h"
#include "game/GameStatics.h"
#include "game/ui/MM_Btn.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedGame.h"

namespace {

using engine::Rect;
using engine::Vector2;

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name;
    for (const engine::Transform* t = go.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetGameObject().name + "/" + path;
    return path;
}

std::string WithoutTags(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const size_t close = s[i] == '<' ? s.find('>', i) : std::string::npos;
        if (close != std::string::npos) {
            i = close;
            continue;
        }
        out += s[i];
    }
    return out;
}

struct TtfSession {
    TtfSession() { started = TTF_Init() == 0; }
    ~TtfSession() {
        if (started) TTF_Quit();
    }
    bool started = false;
};

// The picture an element draws, or none: an enabled image or sprite that shows some colour.
const std::string* PictureOf(const engine::GameObject& go) {
    static const std::string plain;
    const float group = engine::CanvasGroup::GroupAlpha(go);
    if (const auto* image = go.GetComponent<engine::Image>(); image && image->Enabled())
        if (image->color.a * group > 0.0f) return &image->sprite;
    if (const auto* sprite = go.GetComponent<engine::SpriteRenderer>(); sprite && sprite->Enabled()) {
        const auto& material = sprite->GetSharedMaterial();
        if ((material ? material->color.a : sprite->color.a) * group > 0.0f) return &sprite->sprite;
    }
    return nullptr;
}

// A picture of a thing (a coin, a video, a tab's kind, an item) rather than a panel to print
// on, by the art's names.
bool IsIcon(const std::string& sprite) {
    static const char* const kIcons[] = {"icon_",  "ui_icon_", "options_music", "options_sound",
                                         "options_vibro", "options_gear", "eq_", "enemy_", "portrait_",
                                         "face_", "outfit_", "paint_", "flag_"};
    for (const char* prefix : kIcons)
        if (sprite.rfind(prefix, 0) == 0) return true;
    return false;
}

// A star burst turning behind a heading or a prize glows round what stands on it: no panel to
// print on.
bool IsGlow(const std::string& sprite) {
    return sprite == "badge_star";
}

std::string Shown(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", r.x, r.y, r.width, r.height);
    return text;
}

bool Area(const Rect& r) {
    return std::fabs(r.width) > 0.5f && std::fabs(r.height) > 0.5f;
}

Rect Normal(const Rect& r) {
    const float x0 = std::fmin(r.XMin(), r.XMax()), x1 = std::fmax(r.XMin(), r.XMax());
    const float y0 = std::fmin(r.YMin(), r.YMax()), y1 = std::fmax(r.YMin(), r.YMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Within(const engine::Transform& t, const engine::Transform& ancestor) {
    for (const engine::Transform* at = &t; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

float Overlap(const Rect& a, const Rect& b) {
    const float w = std::fmin(a.XMax(), b.XMax()) - std::fmax(a.XMin(), b.XMin());
    const float h = std::fmin(a.YMax(), b.YMax()) - std::fmax(a.YMin(), b.YMin());
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// Where a text's glyphs land in its rectangle, as the window places them (in the screen's
// pixels), measured in the font chain at the size it is drawn.
struct TextMeasure {
    engine::FontChain fonts{{VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE}};
    bool Box(const engine::Text& text, Rect& out) {
        const engine::RectTransform* rect = text.GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect || text.text.empty()) return false;
        const std::string shown = text.richText ? WithoutTags(text.text) : text.text;
        if (shown.find_first_not_of(' ') == std::string::npos) return false;
        const int size = static_cast<int>(std::lround(text.EffectiveFontSize() * rect->ScreenScale().y));
        if (size < 1) return false;
        const Rect r = Normal(rect->GetScreenRect());
        SDL_Surface* s = fonts.Render(
            text.wordWrap ? fonts.Wrap(shown, size, static_cast<int>(r.width)) : shown, size);
        if (!s) return false;
        const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
        SDL_FreeSurface(s);
        const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
        const float x = column == 0 ? r.XMin() : column == 1 ? r.x + (r.width - w) * 0.5f : r.XMax() - w;
        const float y = row == 0 ? r.YMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.YMin();
        // The glyphs' own ink sits inside the line's height: its leading above and below is no
        // overflow.
        const float lead = h * 0.12f;
        out = {x, y + lead, w, h - 2.0f * lead};
        return true;
    }
};

}  // namespace

// Every text of every screen and every part built on its first need, shown or not (the tips
// after a defeat wait switched off): it stays inside the panel it is printed on (the nearest
// picture under it that is not an icon: a panel, a cell, a button, a bar) and off the icons
// there (a coin, a toggle's picture, a tab's kind).
TEST(ScreenLayout, EveryTextStaysInsideItsPanelAndOffTheIconsThere) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.started);
    GameSceneFixture game;
    engine::DeferredPart::EnsureAll();
    TextMeasure measure;
    std::vector<engine::Text*> texts;
    game.scene.world.FindObjectsOfType(texts, true);
    // The order the interface draws in: each canvas's tree, depth first.
    std::map<const engine::Transform*, int> drawn;
    for (const engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        std::vector<const engine::Transform*> stack{&canvas->GetTransform()};
        while (!stack.empty()) {
            const engine::Transform* t = stack.back();
            stack.pop_back();
            drawn.emplace(t, static_cast<int>(drawn.size()));
            const auto& children = t->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(*it);
        }
    }
    std::set<std::string> unfit;
    constexpr float kSlack = 3.0f;  // pixels, for the rasteriser's rounding
    for (const engine::Text* text : texts) {
        Rect box;
        if (!measure.Box(*text, box)) continue;
        const Vector2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
        const auto panelRect = [](const engine::GameObject& go, Rect& out) {
            const auto* rect = go.GetComponent<engine::RectTransform>();
            const std::string* sprite = PictureOf(go);
            if (!rect || !sprite || IsIcon(*sprite) || IsGlow(*sprite)) return false;
            out = Normal(rect->GetScreenRect());
            return Area(out);
        };
        // The panel: the nearest picture at or above the text, or one drawn before it beside it
        // that it stands on.
        const engine::GameObject* panel = nullptr;
        Rect p;
        for (const engine::Transform* t = &text->GetTransform(); t && !panel; t = t->Parent()) {
            if (panelRect(t->GetGameObject(), p)) {
                panel = &t->GetGameObject();
                break;
            }
            const engine::Transform* parent = t->Parent();
            if (!parent) break;
            for (const engine::Transform* sibling : parent->Children()) {
                if (sibling == t) break;
                if (sibling->GetGameObject().ActiveSelf() && panelRect(sibling->GetGameObject(), p) &&
                    p.Contains(centre)) {
                    panel = &sibling->GetGameObject();
                    break;
                }
            }
        }
        if (!panel) continue;
        const std::string line = PathOf(text->GetGameObject()) + " \"" + text->text + "\"";
        if (box.XMin() < p.XMin() - kSlack || box.XMax() > p.XMax() + kSlack || box.YMin() < p.YMin() - kSlack ||
            box.YMax() > p.YMax() + kSlack)
            unfit.insert(line + " leaves " + panel->name + " (" + Shown(box) + " in " + Shown(p) + ")");
        // The icons on the panel (or beside the text on it, when the panel is drawn beside the
        // text), the text's own holders among them.
        const engine::Transform* scope = &panel->GetTransform();
        if (!Within(text->GetTransform(), *scope) && scope->Parent()) scope = scope->Parent();
        std::vector<const engine::Transform*> stack{scope};
        while (!stack.empty()) {
            const engine::Transform* t = stack.back();
            stack.pop_back();
            for (const engine::Transform* child : t->Children())
                if (child->GetGameObject().ActiveSelf() && !Within(*child, text->GetTransform()))
                    stack.push_back(child);
            const engine::GameObject& go = t->GetGameObject();
            const auto* rect = go.GetComponent<engine::RectTransform>();
            const std::string* sprite = PictureOf(go);
            if (!rect || !sprite || !IsIcon(*sprite)) continue;
            // An icon drawn after the text covers it (a closed panel under its button): not this fault.
            if (drawn.count(t) && drawn.count(&text->GetTransform()) && drawn[t] > drawn[&text->GetTransform()])
                continue;
            const Rect icon = Normal(rect->GetScreenRect());
            // A number on its own badge (a medal's place) is meant to lie on it.
            const bool badge = t == text->GetTransform().Parent() && box.XMin() >= icon.XMin() &&
                               box.XMax() <= icon.XMax() && box.YMin() >= icon.YMin() && box.YMax() <= icon.YMax();
            if (Area(icon) && !badge && Overlap(box, icon) > 0.1f * std::fmin(box.width * box.height, icon.width * icon.height))
                unfit.insert(line + " lies over " + go.name + " (" + Shown(box) + " on " + Shown(icon) + ")");
        }
    }
    std::string list;
    for (const std::string& l : unfit)
        list += "\n  " + l;
    EXPECT_TRUE(unfit.empty()) << unfit.size() << " texts:" << list;
}

namespace {

// The interface's boxes as they show, grouped by the part of a screen's canvas they belong to
// (the canvas's child at the top of their branch: the tab bar, the counters, the health bar).
struct Seen {
    std::string group;
    std::string what;
    Rect box;
    int order = 0;         // the group's place in the drawing order
    bool across = false;  // a picture as wide as the screen: a backdrop, a header or a footer band
};

// A tab's screen lies under the parts drawn after it (the tab bar, the counters, the options
// gear), which show over it and take their own taps: its backdrop and the bands across its top
// and bottom that they stand on, with the rays of light on those, are no cover of them. What it
// draws within, its tiles, titles and buttons, is held to the rule.
bool BandUnder(const Seen& a, const Seen& b) {
    return a.across && a.order < b.order;
}

// Parts that the design lays over the others while they show: the effects and fly-ins, the
// announcer and the lessons, the pop-ups, the toast, the load screen, the end-of-fight screens.
bool StackedOverOthers(const std::string& group) {
    static const std::set<std::string> kStacked = {
        "GUI/WhiteNoise",        "GUI/VATSvignette",        "GUI/Screen",          "GUI/Income",
        "GUI/TutorialController", "GUI/JHand",              "GUI/RoundHoleInst",   "GUI/GUImessage",
        "GUI/EarnedText",        "GUI/EarnedCoinsEffect",   "GUI/EarnedCoresEffect", "GUI/EarnedMedalsEffect",
        "GUI/EarnedSkipitsEffect", "GUI/EarnedBlueprintsEffect", "GUI/MissionCompleteText", "GUI/DarkenScreen",
        "GUI/LoadScreen",        "GUI/SkipitFX",            "GUI/Scope",           "GUI/OopsMsg",
        "GUI/WhiteScreenLightning", "GUI/RewardCatcher",    "GUI/FlyingLootboxes3D", "GUI/NewEnemyFX",
        "GUI/AreaClearedFX",     "GUI/TipsOnFail",          "GUI/MainMenuCollider",
        // The lesson lifts the button it teaches over its shade, where the aim drags it.
        "GUI/ControlButtonsSelected"};
    return kStacked.count(group) || group.rfind("MenuGameoverAds/", 0) == 0;
}

// The part of `r` inside `within`, empty when they do not meet.
Rect Clipped(const Rect& r, const Rect& within) {
    const float x0 = std::fmax(r.XMin(), within.XMin()), x1 = std::fmin(r.XMax(), within.XMax());
    const float y0 = std::fmax(r.YMin(), within.YMin()), y1 = std::fmin(r.YMax(), within.YMax());
    return {x0, y0, std::fmax(x1 - x0, 0.0f), std::fmax(y1 - y0, 0.0f)};
}

Rect ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void Gather(TextMeasure& measure, std::vector<Seen>& out) {
    out.clear();
    const float width = static_cast<float>(engine::Screen::Width());
    int order = 0;
    for (const engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        if (!canvas->IsScreenSpace() || !canvas->IsActiveAndEnabled() || !canvas->GetGameObject().ActiveInHierarchy())
            continue;
        for (const engine::Transform* top : canvas->GetTransform().Children()) {
            if (!top->GetGameObject().ActiveSelf()) continue;
            ++order;
            const std::string group = canvas->GetGameObject().name + "/" + top->GetGameObject().name;
            // Each part with what is seen of the screen where it stands: the screen, less what the
            // rectangle masks above it clip away.
            std::vector<std::pair<const engine::Transform*, Rect>> stack{{top, ScreenRect()}};
            while (!stack.empty()) {
                const auto [t, seen] = stack.back();
                stack.pop_back();
                const engine::GameObject& go = t->GetGameObject();
                // What a mask clips away, or an empty mask's graphic, is not shown.
                if (const auto* mask = go.GetComponent<engine::Mask>(); mask && mask->Enabled() && !mask->showMaskGraphic)
                    continue;
                const auto* rect = go.GetComponent<engine::RectTransform>();
                Rect inside = seen;
                if (const auto* clip = go.GetComponent<engine::RectMask2D>(); clip && clip->Enabled() && rect)
                    inside = Clipped(Normal(rect->GetScreenRect()), seen);
                for (const engine::Transform* child : t->Children())
                    if (child->GetGameObject().ActiveSelf()) stack.push_back({child, inside});
                if (!rect) continue;
                Rect box = Clipped(Normal(rect->GetScreenRect()), seen);
                // The menus' lesson dims everything but the circle round its target, on purpose.
                const engine::Transform* parent = t->Parent();
                const bool shade = go.name == "RoundHole" && parent && parent->GetGameObject().name == "ShopHint";
                const auto wide = [width](const engine::GameObject& g) {
                    const auto* r = g.GetComponent<engine::RectTransform>();
                    const Rect b = r ? Normal(r->GetScreenRect()) : Rect{};
                    return b.XMin() <= 0.5f && b.XMax() >= width - 0.5f;
                };
                const std::string* sprite = PictureOf(go);
                const bool across =
                    wide(go) || (sprite && *sprite == "ray" && parent && wide(parent->GetGameObject()));
                if (sprite && Area(box) && !shade) out.push_back({group, PathOf(go), box, order, across});
                if (const auto* text = go.GetComponent<engine::Text>();
                    text && text->Enabled() && text->EffectiveAlpha() > 0.0f && measure.Box(*text, box) &&
                    Area(box = Clipped(box, seen)))
                    out.push_back({group, PathOf(go) + " \"" + text->text + "\"", box, order, false});
            }
        }
    }
}

}  // namespace

// The screens a player meets on the first fights' road (the menu, the lesson, the fight, the
// win, the defeat, the repair) and every tab's screen at level 3: two parts that show at once
// never lie over one another unless the design stacks one over the rest. What moves between
// two looks (a bar flipping in, a panel sliding) is judged once it has settled.
TEST(ScreenLayout, PartsThatShowTogetherDoNotCoverOneAnother) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.started);
    TextMeasure measure;
    std::map<std::string, std::string> covered;  // the pair of parts, and where it was seen
    std::vector<Seen> shown;
    std::map<std::string, Rect> before;  // each box at the look before
    const auto look = [&](const std::string& when) {
        Gather(measure, shown);
        std::map<std::string, Rect> now;
        for (const Seen& s : shown)
            now[s.what] = s.box;
        const auto settled = [&](const Seen& s) {
            const auto it = before.find(s.what);
            return it != before.end() && std::fabs(it->second.x - s.box.x) < 0.5f &&
                   std::fabs(it->second.y - s.box.y) < 0.5f && std::fabs(it->second.width - s.box.width) < 0.5f;
        };
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Seen& a = shown[i];
                const Seen& b = shown[j];
                if (a.group == b.group || StackedOverOthers(a.group) || StackedOverOthers(b.group)) continue;
                if (!settled(a) || !settled(b) || BandUnder(a, b) || BandUnder(b, a)) continue;
                // Touching edges and a sliver of antialiasing are not a cover.
                if (Overlap(a.box, b.box) < 16.0f) continue;
                const std::string pair = a.group < b.group ? a.group + " and " + b.group : b.group + " and " + a.group;
                if (!covered.count(pair))
                    covered[pair] = when + ": " + a.what + " (" + Shown(a.box) + ") over " + b.what +
                                    " (" + Shown(b.box) + ")";
            }
        before = std::move(now);
    };
    for (const char* demo : {"first-fight.txt", "lost-fight.txt"}) {
        game::ResetGameStatics();
        ScriptedGame game(ScriptedGame::Demo(demo));
        ASSERT_TRUE(game.bound) << game.error;
        for (int frame = 0; frame < 60 * 42; ++frame) {
            game.Step();
            if (frame % 15 == 0) look(std::string(demo) + " at " + std::to_string(frame / 60) + " s");
        }
    }
    game::ResetGameStatics();
    GameSceneFixture level3(3);
    engine::DeferredPart::EnsureAll();
    level3.scene.StepFrames(60);
    if (game::NewMainMenu* menu = game::NewMainMenu::inst.Get())
        for (const engine::Ref<game::MM_Btn>& tab : menu->buttons) {
            if (!tab) continue;
            menu->OnMMbtnClicked(tab.Get());
            for (int frame = 0; frame < 90; ++frame) {
                level3.scene.Step();
                if (frame % 30 == 29) look("level 3, " + tab->GetGameObject().name);
            }
        }
    std::string list;
    for (const auto& [pair, where] : covered)
        list += "\n  " + pair + ": " + where;
    EXPECT_TRUE(covered.empty()) << covered.size() << " pairs of parts:" << list;
}
