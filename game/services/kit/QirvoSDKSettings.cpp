/*
 * Creates the shared settings on the first Load and keeps them.
 */
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

QirvoSDKSettings& QirvoSDKSettings::Load() {
    static QirvoSDKSettings settings;
    return settings;
}

}  // namespace game
