#pragma once
// The services kit's settings: identifiers and event tokens of its optional services. The
// values are authored (content registers them); the code holds none.
#include <string>

namespace game {

class QirvoSDKSettings {
public:
    // The one settings asset; every call returns the same one.
    static QirvoSDKSettings& Load();
    // The asset as shipped, undoing any change made to it in this run.
    static void ResetStatics() { Load() = QirvoSDKSettings{}; }

    std::string attributionAppToken;
    std::string attributionPurchaseRevenueToken;  // empty switches revenue reporting off
};

}  // namespace game
