#pragma once
// A world with a tween host and a recorder for every callback of one TweenValue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TweenController.h"
#include "game/core/TweenValue.h"
#include "support/TestScene.h"

class TweenFixture : public ::testing::Test {
protected:
    // Binary-exact frame time, so counted cycle ends land exactly on 1.
    static constexpr float dt = 0.125f;

    TweenFixture() {
        scene.Add<game::TweenController>("tweens").Init();
        scene.Step(dt);  // the frame time that Start's first step counts
    }

    void Record(game::TweenValue& t) {
        t.onStart = [this] { calls.push_back("start"); };
        t.onPrepared = [this] { calls.push_back("prepared"); };
        t.onRepeat = [this] { calls.push_back("repeat"); };
        t.onBreak = [this] { calls.push_back("break"); };
        t.onComplete = [this] { calls.push_back("complete"); };
        t.onStartDelayComplete = [this] { calls.push_back("delayDone"); };
        t.onUpdate = [this](float v) {
            values.push_back(v);
            calls.push_back("update");
        };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == name;
        return n;
    }
    void Frame(int n = 1) { scene.StepFrames(n, dt); }

    TestScene scene;
    std::vector<std::string> calls;
    std::vector<float> values;
};
