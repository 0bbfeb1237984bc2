/*
 * Checks that RenderSettings::ResetStatics restores the values of a fresh scene. The settings are
 * static and outlive a test, so the test resets them first, records the result, changes them and
 * resets again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderSettings.h"

using engine::RenderSettings;

TEST(RenderSettings, ResetBringsBackTheFreshSceneValues) {
    RenderSettings::ResetStatics();
    // These are copies, not references, so the assignments below cannot alter what the final
    // checks compare against.
    const bool fog = RenderSettings::fog;
    const engine::Color fogColor = RenderSettings::fogColor;
    const engine::FogMode mode = RenderSettings::fogMode;
    const float density = RenderSettings::fogDensity;
    const float start = RenderSettings::fogStartDistance;
    const float end = RenderSettings::fogEndDistance;
    const engine::Color ambient = RenderSettings::ambientLight;
    const float ambientIntensity = RenderSettings::ambientIntensity;
    EXPECT_FALSE(fog);
    EXPECT_EQ(RenderSettings::skybox, nullptr);

    // The skybox is the one setting that holds a shared object; resetting must let go of it and
    // leave null. The reset that follows also keeps these values from reaching later tests.
    RenderSettings::skybox = std::make_shared<engine::Material>("Mars sky");
    RenderSettings::fog = true;
    RenderSettings::fogColor = engine::Color::Red();
    RenderSettings::fogMode = engine::FogMode::Linear;
    RenderSettings::fogDensity = 0.2f;
    RenderSettings::fogStartDistance = 5.0f;
    RenderSettings::fogEndDistance = 50.0f;
    RenderSettings::ambientLight = engine::Color::Blue();
    RenderSettings::ambientIntensity = 3.0f;
    RenderSettings::ResetStatics();

    EXPECT_EQ(RenderSettings::skybox, nullptr);
    EXPECT_EQ(RenderSettings::fog, fog);
    EXPECT_EQ(RenderSettings::fogColor, fogColor);
    EXPECT_EQ(RenderSettings::fogMode, mode);
    EXPECT_EQ(RenderSettings::fogDensity, density);
    EXPECT_EQ(RenderSettings::fogStartDistance, start);
    EXPECT_EQ(RenderSettings::fogEndDistance, end);
    EXPECT_EQ(RenderSettings::ambientLight, ambient);
    EXPECT_EQ(RenderSettings::ambientIntensity, ambientIntensity);
}
