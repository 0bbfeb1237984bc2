/*
 * The first subscribed topic makes one token due; the next Poll clears the flag, then calls back
 * if set.
 */
#include "engine/services/CloudMessaging.h"

namespace engine {

void LocalCloudMessaging::SubscribeTopic(const std::string& topic) {
    if (topics.empty()) tokenDue = true;
    topics.push_back(topic);
}

void LocalCloudMessaging::Poll() {
    if (!tokenDue) return;
    tokenDue = false;
    if (onTokenReceived) onTokenReceived("local-device-token");
}

}  // namespace engine
