/*
 * Turns the text of league.json into a checked LeagueTable and keeps it in one cache for the whole
 * program. The Read functions fill a fresh table section by section, and ParseInto hands it on
 * only if the reader met no fault, so a refused file changes nothing for the caller. Loading from
 * a folder and parsing from a string end in the same cache, from which ReadLeagueTable serves the
 * builders. Sections may depend on earlier ones: the nicknames are counted against the grid rows,
 * so the rows have to be read first.
 */
#include "content/meta/LeagueTable.h"

#include <optional>
#include <set>

#include <fmt/format.h>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "game/meta/PvpLeaderboard.h"

namespace content {

namespace {

constexpr int kMaxLeagues = 32;
constexpr int kMaxRewards = 64;
constexpr int kMaxCurrency = 10'000'000;
constexpr int kMaxBoxes = 10;  // the flying boxes show at most ten
constexpr int kMaxRarity = 16;
constexpr int kMaxNicknames = 4096;
// Counted in bytes, not letters: an accented or non-Latin letter takes two or more bytes in UTF-8,
// so such captions reach the limit sooner.
constexpr size_t kMaxCaptionBytes = 256;

// Declared ahead because Cache() hands it to the table cache before its body appears. The unnamed
// namespace further down is the same one reopened, so both refer to one function.
bool ParseInto(engine::JsonObjectReader& root, LeagueTable& out, std::string& error);

TableCache<LeagueTable>& Cache() {
    // Built on the first call, so it does not depend on the order in which globals are set up.
    // Every entry point below goes through this one object.
    static TableCache<LeagueTable> cache("league.json", "the league table", ParseInto);
    return cache;
}

// Letters, digits, the space and the few signs of gamer tags.
bool NicknameChar(char c) {
    // The ranges are plain ASCII. A letter such as "é" arrives as two bytes outside them, so a
    // name that holds one is refused.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    for (const char sign : std::string_view(" #$'()-.<>@_"))
        if (c == sign) return true;
    return false;
}

void ReadLeagues(engine::JsonObjectReader& r, LeagueTable& t) {
    if (!r.Has("leagues")) {
        r.Reject("leagues", "is missing");
        return;
    }
    std::vector<engine::JsonObjectReader> rows = r.ReadObjects("leagues");
    if (!r.Ok()) return;
    if (rows.size() < 2 || rows.size() > static_cast<size_t>(kMaxLeagues)) {
        r.Reject("leagues", fmt::format("wants from 2 to {} leagues", kMaxLeagues));
        return;
    }
    t.leagues.clear();
    for (engine::JsonObjectReader& row : rows) {
        game::PvpLeague league;
        // Zero is below the lowest place, so a place left unread cannot pass the checks further
        // down: a first place of 0 does not join on to the league before it, and a last place of 0
        // ends before its start.
        league.firstPlace = 0;
        league.lastPlace = 0;
        ReadCount(row, "firstPlace", league.firstPlace, 1, game::PvpLeaderboard::LAST_PLACE_MAX);
        ReadCount(row, "lastPlace", league.lastPlace, 1, game::PvpLeaderboard::LAST_PLACE_MAX);
        ReadCount(row, "weightPoints_avg", league.weightPoints_avg, 1, game::PvpLeaderboard::MIN_POINTS_TO_WIN_MAX);
        if (!row.Ok()) return;
        t.leagues.push_back(league);
    }
    // Every place from 1 to the table's end belongs to exactly one league, or a redistribution
    // would find no league for a place and step past a band.
    const game::PvpLeague& top = t.leagues.front();
    if (top.firstPlace != 1 || top.lastPlace != 3) {
        r.Reject("leagues", "wants its first league to hold places 1 to 3, one for each top row");
        return;
    }
    for (size_t i = 0; i < t.leagues.size(); ++i) {
        const game::PvpLeague& league = t.leagues[i];
        // Equal ends are refused too, so a league holds at least two places.
        if (league.lastPlace <= league.firstPlace) {
            r.Reject("leagues", fmt::format("has league {} ending before it starts", i));
            return;
        }
        // After a league that ends at 3 the next has to start at 4: a start of 5 would leave place
        // 4 without a league, and a start of 3 would give place 3 to two.
        if (i > 0 && league.firstPlace != t.leagues[i - 1].lastPlace + 1) {
            r.Reject("leagues", fmt::format("leaves a gap or an overlap before league {}", i));
            return;
        }
    }
    // The bottom league's end is drawn anew each week, from LAST_PLACE_MIN on.
    if (t.leagues.back().firstPlace >= game::PvpLeaderboard::LAST_PLACE_MIN) {
        r.Reject("leagues", fmt::format("wants the bottom league to start before place {}",
                                        game::PvpLeaderboard::LAST_PLACE_MIN));
        return;
    }
}

// Reads the milestone rewards in strictly rising order of placeFrom. A missing list is an error,
// while an empty one is accepted and means there are no milestones.
void ReadMilestones(engine::JsonObjectReader& r, LeagueTable& t) {
    if (!r.Has("milestoneRewards")) {
        r.Reject("milestoneRewards", "is missing");
        return;
    }
    std::vector<engine::JsonObjectReader> rows = r.ReadObjects("milestoneRewards");
    if (!r.Ok()) return;
    if (rows.size() > static_cast<size_t>(kMaxRewards)) {
        r.Reject("milestoneRewards", fmt::format("holds more than {} milestones", kMaxRewards));
        return;
    }
    for (engine::JsonObjectReader& row : rows) {
        game::PvpMilestoneReward m;
        ReadCount(row, "placeFrom", m.placeFrom, 1, game::PvpLeaderboard::LAST_PLACE_MAX);
        ReadCount(row, "coins", m.milestone_coins, 0, kMaxCurrency);
        ReadCount(row, "cores", m.milestone_cores, 0, kMaxCurrency);
        if (!row.Ok()) return;
        if (!t.milestones.empty() && m.placeFrom <= t.milestones.back().placeFrom) {
            r.Reject("milestoneRewards", "wants the milestones from the best place to the worst");
            return;
        }
        t.milestones.push_back(m);
    }
}

// Reads the weekly rewards; as with the milestones, the list must be there but may be empty. The
// strict rise of placeFrom also keeps the bands of the prizes popup whole: a second reward at
// place 3 would come out there as "#4-3".
void ReadWeeklyRewards(engine::JsonObjectReader& r, LeagueTable& t) {
    if (!r.Has("weeklyRewards")) {
        r.Reject("weeklyRewards", "is missing");
        return;
    }
    std::vector<engine::JsonObjectReader> rows = r.ReadObjects("weeklyRewards");
    if (!r.Ok()) return;
    if (rows.size() > static_cast<size_t>(kMaxRewards)) {
        r.Reject("weeklyRewards", fmt::format("holds more than {} rewards", kMaxRewards));
        return;
    }
    for (engine::JsonObjectReader& row : rows) {
        game::PvpWeeklyReward w;
        ReadCount(row, "placeFrom", w.placeFrom, 1, game::PvpLeaderboard::LAST_PLACE_MAX);
        ReadCount(row, "coins", w.coins, 0, kMaxCurrency);
        ReadCount(row, "cores", w.cores, 0, kMaxCurrency);
        ReadCount(row, "boxes", w.lootBoxReward.quantity, 0, kMaxBoxes);
        // Minus one and zero both stand for no item, as the prizes popup looks for a level above
        // zero.
        ReadCount(row, "itemOfRarityLvl", w.itemOfRarityLvl, -1, kMaxRarity);
        // A row without boxKind counts as ADVANCED, so rows that pay no box need not name one.
        // SIMPLE is accepted just for a row with zero boxes, where nothing has to be granted.
        std::string kind = "ADVANCED";
        if (row.Has("boxKind")) row.Read("boxKind", kind);
        if (!row.Ok()) return;
        if (kind == "ADVANCED") {
            w.lootBoxReward.lootBoxType = game::LootBoxType::ADVANCED;
        } else if (kind == "ULTRA") {
            w.lootBoxReward.lootBoxType = game::LootBoxType::ULTRA;
        } else if (kind == "SIMPLE" && w.lootBoxReward.quantity == 0) {
            w.lootBoxReward.lootBoxType = game::LootBoxType::SIMPLE;
        } else {
            // The weekly popup grants ADVANCED and ULTRA boxes only; any other would go unpaid.
            r.Reject("weeklyRewards", "names a box kind the weekly reward cannot grant: " + kind);
            return;
        }
        if (!t.weeklyRewards.empty() && w.placeFrom <= t.weeklyRewards.back().placeFrom) {
            r.Reject("weeklyRewards", "wants the rewards from the best place to the worst");
            return;
        }
        t.weeklyRewards.push_back(w);
    }
}

void ReadRows(engine::JsonObjectReader& r, LeagueTable& t) {
    if (!r.Has("rows")) return;
    engine::JsonObjectReader rows = r.ReadObject("rows");
    ReadCount(rows, "grid", t.gridRows, 7, 32);
    ReadCount(rows, "visibleGrid", t.visibleGridRows, 1, 32);
    ReadNumber(rows, "topStepY", t.topRowStepY, 1.0f, 1000.0f);
    ReadNumber(rows, "gridStepY", t.gridRowStepY, 1.0f, 1000.0f);
    // Compares the values after defaults are applied. A file that sets visibleGrid to 12 and
    // leaves out grid is refused, since the default grid has 10 rows. Setting grid alone cannot
    // fail here: its minimum of 7 equals the default visibleGrid.
    if (rows.Ok() && t.visibleGridRows > t.gridRows) rows.Reject("visibleGrid", "is more than the grid's rows");
}

void ReadCaptions(engine::JsonObjectReader& r, LeagueCaptions& c) {
    if (!r.Has("captions")) return;
    engine::JsonObjectReader captions = r.ReadObject("captions");
    // Pairs the key in the file with the field it fills. A new caption needs a field in
    // LeagueCaptions and an entry here; a key that is absent leaves the default wording in place.
    const std::pair<const char*, std::string*> fields[] = {
        {"title", &c.title},           {"play", &c.play},
        {"claim", &c.claim},           {"cancel", &c.cancel},
        {"weeklyPrizes", &c.weeklyPrizes}, {"continueToUnlock", &c.continueToUnlock},
        {"searching", &c.searching},   {"getReady", &c.getReady},
        {"vs", &c.vs},                 {"youVeReached", &c.youVeReached},
        {"milestoneRewards", &c.milestoneRewards}, {"rewards", &c.rewards},
        {"tapToClose", &c.tapToClose}, {"clash", &c.clash},
        {"is", &c.is},                 {"over", &c.over},
        {"yourPlaceIs", &c.yourPlaceIs}, {"encouragement", &c.encouragement},
    };
    for (const auto& [name, field] : fields) {
        if (!captions.Has(name)) continue;
        captions.Read(name, *field);
        if (captions.Ok() && field->size() > kMaxCaptionBytes)
            captions.Reject(name, fmt::format("is longer than {} bytes", kMaxCaptionBytes));
    }
}

void ReadNicknames(engine::JsonObjectReader& r, LeagueTable& t) {
    if (!r.Has("nicknames")) {
        r.Reject("nicknames", "is missing");
        return;
    }
    r.Read("nicknames", t.nicknames);
    if (!r.Ok()) return;
    // Every made-up row of one table takes its own name.
    const size_t rows = 3 + static_cast<size_t>(t.gridRows);
    // The board has three top rows plus the grid: with the default 10 grid rows that makes 13, so
    // at least 14 names are needed. This is why ReadRows has to run before this function.
    if (t.nicknames.size() <= rows || t.nicknames.size() > static_cast<size_t>(kMaxNicknames)) {
        r.Reject("nicknames", fmt::format("wants more names than the board's {} rows, and at most {}", rows, kMaxNicknames));
        return;
    }
    std::set<std::string> seen;
    for (const std::string& name : t.nicknames) {
        // Length is measured in bytes, which equals letters here because a name with anything but
        // ASCII fails the next check.
        bool sound = name.size() >= 3 && name.size() <= 18;
        for (const char c : name) sound = sound && NicknameChar(c);
        if (!sound) {
            // The name is cut to 40 characters so that an overlong entry does not swamp the error
            // line.
            r.Reject("nicknames", "holds \"" + name.substr(0, 40) + "\", not 3 to 18 letters, digits, spaces or #$'()-.<>@_");
            return;
        }
        // insert reports false in second when the name was there already; capital and small
        // letters count as different.
        if (!seen.insert(name).second) {
            r.Reject("nicknames", "holds \"" + name + "\" twice");
            return;
        }
    }
}

}  // namespace

namespace {

bool ParseInto(engine::JsonObjectReader& r, LeagueTable& out, std::string& error) {
    LeagueTable t;
    ReadLeagues(r, t);
    ReadMilestones(r, t);
    ReadWeeklyRewards(r, t);
    ReadRows(r, t);
    ReadCount(r, "cards", t.cards, 12, 64);
    ReadCaptions(r, t.captions);
    ReadNicknames(r, t);
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    // The caller's table is replaced at this point and no earlier, so on failure it keeps what it
    // held and just the error is set.
    out = std::move(t);
    return true;
}

}  // namespace

bool ParseLeagueTable(const std::string& text, const std::string& what, std::string& error) {
    LeagueTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    // Parses into a local table first, so on a failure the cache keeps the table it had.
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadLeagueTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& LeagueTableCache() {
    return Cache();
}

// Returns the cached table, and if the cache has none to give, puts a built-in one there so that
// callers can rely on getting a table. The built-in one skips the checks above and so has to meet
// them by hand: two leagues that join at places 3 and 4, and 64 different names, "player#100000"
// to "player#100063", for a board of 13 rows. It has no milestone or weekly rewards, and the
// captions keep their defaults.
const LeagueTable& ReadLeagueTable() {
    if (const LeagueTable* table = Cache().Find()) return *table;
    LeagueTable fallback;
    fallback.leagues = {{1, 3, 50000, 0, 0, 6}, {4, 50000, 1550000, 0, 0, 6}};
    for (int i = 0; i < 64; ++i) fallback.nicknames.push_back("player#" + std::to_string(100000 + i));
    Cache().Keep(std::move(fallback));
    return *Cache().Find();
}

}  // namespace content
