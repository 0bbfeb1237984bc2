#pragma once
// Whether the device reports any network connection, the question a screen asks before it
// offers what needs the network. The local stand-in answers from a switch: the program turns
// it off for a run without network, tests set it directly.
namespace engine {

class NetworkReachability {
public:
    static bool IsReachable() { return reachable; }
    static void SetReachable(bool isReachable) { reachable = isReachable; }
    static void ResetStatics() { reachable = true; }

private:
    static inline bool reachable = true;
};

}  // namespace engine
