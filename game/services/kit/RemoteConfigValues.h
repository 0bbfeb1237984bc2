#pragma once
// The services kit's advert values, copied from the remote configuration at activation;
// zero and false until then.
#include <cstdint>

namespace game {

struct RemoteConfigValues {
    static inline double int_grace_time = 0.0;  // seconds
    static inline int64_t int_grace_level = 0;
    static inline double cooldown_between_INTs = 0.0;
    static inline double cooldown_after_RVs = 0.0;
    static inline bool show_int_if_fail = false;
    static inline bool int_in_stage = false;

    static void ResetStatics() {
        int_grace_time = 0.0;
        int_grace_level = 0;
        cooldown_between_INTs = 0.0;
        cooldown_after_RVs = 0.0;
        show_int_if_fail = false;
        int_in_stage = false;
    }
};

}  // namespace game
