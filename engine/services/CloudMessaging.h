#pragma once
// Cloud messaging: topic subscriptions, and the token and messages the service delivers. The
// local stand-in delivers a token at the first poll after the first subscription and no
// messages; it records the topics it was asked, for tests and diagnostics.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class CloudMessaging {
public:
    virtual ~CloudMessaging() = default;
    virtual void SubscribeTopic(const std::string& topic) = 0;
    virtual void Poll() {}
    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const std::string& message)> onMessageReceived;
};

class LocalCloudMessaging : public CloudMessaging {
public:
    void SubscribeTopic(const std::string& topic) override;
    void Poll() override;
    const std::vector<std::string>& Topics() const { return topics; }

private:
    std::vector<std::string> topics;
    bool tokenDue = false;
};

}  // namespace engine
