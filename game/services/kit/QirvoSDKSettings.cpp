/*
 * Holds two copies of the settings: the authored one, and the working one that Load returns.
 */
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

namespace {
QirvoSDKSettings& Authored() {
    static QirvoSDKSettings authored;
    return authored;
}
}  // namespace

QirvoSDKSettings& QirvoSDKSettings::Load() {
    static QirvoSDKSettings settings = Authored();
    return settings;
}

void QirvoSDKSettings::ResetStatics() {
    // Assigns into the same object, so references from earlier Load calls stay valid.
    Load() = Authored();
}

void QirvoSDKSettings::SetAuthored(const QirvoSDKSettings& authored) {
    Authored() = authored;
    Load() = authored;
}

}  // namespace game
