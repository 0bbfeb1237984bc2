#pragma once
// Web requests (GET): a result state, an error text and the downloaded text, answered on the
// main thread from Poll, which a ServicePump calls every frame.
//
// The local stand-in reaches no network. Offline every request fails as an unreachable host
// would; online a request answers after `delaySeconds` of real time: the country lookup (a
// URL that ends in kCountryPath) with the two-letter code of `country`, any other URL with a
// short page. It records the URLs it was asked, for tests and diagnostics.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct WebResponse {
    bool success = false;
    std::string error;  // empty on success
    std::string text;
};

class WebRequests {
public:
    using Completion = std::function<void(const WebResponse&)>;
    virtual ~WebRequests() = default;
    virtual void Get(const std::string& url, Completion done) = 0;
    virtual void Poll(double realtimeNow) { (void)realtimeNow; }
};

class LocalWebRequests : public WebRequests {
public:
    static constexpr const char* kCountryPath = "/country";

    // `countryCode` empty: the lookup answers with an empty text. Clears pending requests.
    void Configure(bool isOffline, std::string countryCode);
    void Get(const std::string& url, Completion done) override;
    void Poll(double realtimeNow) override;

    const std::vector<std::string>& Asked() const { return asked; }
    bool offline = false;
    std::string country;
    double delaySeconds = 0.25;

private:
    struct Pending {
        double dueAt = 0.0;
        WebResponse response;
        Completion done;
    };
    std::vector<Pending> pending;
    std::vector<std::string> asked;
};

}  // namespace engine
