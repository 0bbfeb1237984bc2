#include "game/meta/FakeNames.h"

#include <span>

namespace game {

void FakeNames::Init() {
    nicknames = MyList<std::string>(std::span<std::string>(_nicknames), false);
}

void FakeNames::SetTable(std::vector<std::string> names) {
    // The list may point into the old table: it is emptied first and laid over the new one.
    nicknames = MyList<std::string>();
    _nicknames = std::move(names);
    Init();
}

}  // namespace game
