#include "engine/scene/DeferredPart.h"
#include "engine/window/FontChain.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/core/ContentStatics.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/TotalDMG.h"
#include "game/ui/GUImessage.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"
#include "support/ScriptedGame.h"

namespace {

struct TtfSession {
    TtfSession() { started = TTF_Init() == 0; }
    ~TtfSession() {
        if (started) TTF_Quit();
    }
    bool started = false;
};

const std::vector<std::string> kChain = {VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE};

// Every text the game puts on its labels while the demo sessions play (menu, lesson, fight,
// win and defeat screens, counters and toasts), and the texts its code holds for later.
std::set<std::string> TextsTheGameShows() {
    std::set<std::string> texts = {game::GUImessage::FIGHT_TEXT, game::GUImessage::LAST_ENEMY_TEXT,
                                   game::GUImessage::DEFEAT_TEXT,
                                   // The counters' and rewards' number formats.
                                   "0123456789", "+-x$%.,:/", "x10", "+100", "-10 DMG"};
    for (const char* demo : {"first-fight.txt", "lost-fight.txt"}) {
        content::ResetContentStatics();  // a fresh process's state for each session
        ScriptedGame game(ScriptedGame::Demo(demo));
        EXPECT_TRUE(game.bound) << game.error;
        if (const game::TutorialController* t = game::TutorialController::inst.Get())
            texts.insert({t->stringDodge, t->stringBlock, t->stringDragToAim, t->stringReleaseToPunch});
        if (const game::OopsMsg* oops = game::OopsMsg::inst.Get())
            texts.insert({oops->ADS_OOPS, oops->CORES_OOPS, oops->PURCHASE_CANCEL_OOPS, oops->INTERNET_OOPS});
        std::vector<engine::Text*> labels;
        std::vector<game::TotalDMG*> totals;
        auto gather = [&] {
            labels.clear(), totals.clear();
            game.scene.world.FindObjectsOfType(labels, true);
            for (const engine::Text* label : labels)
                texts.insert(label->text);
            game.scene.world.FindObjectsOfType(totals, true);
            for (const game::TotalDMG* total : totals)
                texts.insert(total->unitLabel);
        };
        for (int frame = 0; frame < 60 * 30; ++frame) {
            game.Step();
            if (frame % 3 == 0) gather();
        }
        // And the screens these demo runs never opened, as they are built.
        engine::DeferredPart::EnsureAll();
        gather();
    }
    return texts;
}

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

TEST(FontChain, HasAGlyphForEveryCharacterOfEveryTextTheGameShows) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.started);
    const std::set<std::string> texts = TextsTheGameShows();
    ASSERT_TRUE(texts.count("最后一个！")) << "the announcer's texts were not gathered";
    ASSERT_TRUE(texts.count("NEXT")) << "the win screen was not reached";
    engine::FontChain chain(kChain);
    for (const std::string& text : texts) {
        std::u32string missing;
        chain.FindMissing(text, missing);
        std::string shown;
        for (char32_t c : missing)
            shown += Utf8(c) + " ";
        EXPECT_TRUE(missing.empty()) << "no font draws " << shown << "in \"" << text << "\"";
    }
    // The Latin font alone lacks the Chinese texts' glyphs, so the check above can fail.
    engine::FontChain latinOnly({VELKARON_FONT_FILE});
    std::u32string missing;
    latinOnly.FindMissing(game::GUImessage::LAST_ENEMY_TEXT, missing);
    EXPECT_FALSE(missing.empty());
}

// A glyph's pixels: how many of the surface's pixels are not clear.
int InkOf(SDL_Surface* s) {
    int ink = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            ink += static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] > 128;
    SDL_UnlockSurface(s);
    return ink;
}

TEST(FontChain, DrawsEachCharacterWithTheFirstFontThatHasIt) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.started);
    engine::FontChain chain(kChain);
    engine::FontChain latinOnly({VELKARON_FONT_FILE});
    // One Latin letter and one Chinese character, in one text, on one line.
    SDL_Surface* mixed = chain.Render("A最", 40);
    SDL_Surface* latin = chain.Render("A", 40);
    SDL_Surface* boxed = latinOnly.Render("最", 40);
    SDL_Surface* drawn = chain.Render("最", 40);
    ASSERT_TRUE(mixed && latin && boxed && drawn);
    EXPECT_GT(mixed->w, latin->w);
    EXPECT_LE(mixed->h, drawn->h + 2) << "one line, not two";
    // The character's many strokes, not the hollow missing-glyph box.
    EXPECT_GT(InkOf(drawn), 2 * InkOf(boxed));
    SDL_Surface* lines = chain.Render("A\n最", 40);
    ASSERT_TRUE(lines);
    EXPECT_GT(lines->h, mixed->h + 20) << "a line break starts a line below";
    for (SDL_Surface* s : {mixed, latin, boxed, drawn, lines})
        SDL_FreeSurface(s);
}

TEST(FontChain, AMissingFallbackFontIsLeftOutAndTheFirstStillDraws) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.started);
    engine::FontChain chain({VELKARON_FONT_FILE, "/nonexistent/font.ttc"});
    SDL_Surface* s = chain.Render("Play 最", 30);
    ASSERT_TRUE(s);
    EXPECT_GT(InkOf(s), 0);
    SDL_FreeSurface(s);
    std::u32string missing;
    chain.FindMissing("Play 最", missing);
    EXPECT_EQ(missing, U"最");
}

// Each wrapped line fits the width, and the words come back as they were; a text written
// without spaces breaks between its characters; a word wider than the line keeps one alone.
TEST(FontChain, WrapsBetweenWordsToFitAWidth) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.started);
    engine::FontChain chain(kChain);
    struct Case {
        std::string text;
        int width;
        int leastLines;
    };
    const Case cases[] = {
        {"Watch the wind-up: dodge just before the blow lands.", 400, 3},
        {"一个一个一个一个一个一个一个一个", 200, 3},
        {"Unbreakablewordthatislong and short", 130, 2},
        {"Fits", 400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string wrapped = chain.Wrap(c.text, 40, c.width);
        std::vector<std::string> lines(1);
        for (char ch : wrapped) {
            if (ch == '\n')
                lines.emplace_back();
            else
                lines.back() += ch;
        }
        EXPECT_GE(static_cast<int>(lines.size()), c.leastLines);
        std::string joined;
        for (const std::string& line : lines) {
            // A line of one word may be wider than the width only when that word is.
            const bool oneWord = line.find(' ') == std::string::npos && c.text.find(' ') != std::string::npos;
            if (!oneWord || chain.Width(line, 40) <= c.width) {
                EXPECT_LE(chain.Width(line, 40), c.width) << line;
            } else {
                EXPECT_EQ(line, "Unbreakablewordthatislong");
            }
            joined += (joined.empty() || c.text.find(' ') == std::string::npos ? "" : " ") + line;
        }
        EXPECT_EQ(joined, c.text);
    }
}
