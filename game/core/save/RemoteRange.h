#pragma once
// Remote settings come from outside the game, so every number the game reads from them has the
// range it can live with: a price below one core would pay the player for a box, one near the
// top of the int range overflows the price of ten. A value outside its range keeps what the
// game had (the built-in default until a good value arrives) and says so in one log line.
#include <cstdint>
#include <string_view>

namespace engine {
class JsonObjectReader;
}

namespace game {

class RemoteRange {
public:
    // True when `value` is a number within min..max; otherwise one line naming the key.
    static bool Accept(std::string_view key, int64_t value, int64_t min, int64_t max);
    static bool Accept(std::string_view key, double value, double min, double max);
    // A field of a remote record: outside min..max the whole record is refused (one line), so
    // the record in use stays.
    static void Check(engine::JsonObjectReader& reader, const char* field, int64_t value, int64_t min,
                      int64_t max);
};

}  // namespace game
