/*
 * Drives audio sources through simulated frames and checks what they report about playback and
 * what the journal has recorded. Playback moves on as the scene is stepped, so elapsed time is a
 * frame count times 0.1 s, and expectations sit on either side of a clip's end. The journal is
 * shared by the whole program rather than owned by a source, so a test clears it before the calls
 * whose events it counts.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "support/TestScene.h"

using namespace engine;

namespace {
struct AudioFixture : ::testing::Test {
    TestScene scene;
    AudioSource& source = scene.Add<AudioSource>("speaker");
    // At one second, ten frames of 0.1 s use the clip up at normal speed.
    AudioClipRef gong = AudioClip::Create("gong", 1.0f);
};
}  // namespace

TEST_F(AudioFixture, NonLoopingClipPlaysForItsLengthOfGameTime) {
    struct Case {
        float timeScale;
        bool loop;
        int frames;  // at 0.1 s real each
        bool playing;
        const char* why;
    };
    // Frame counts miss the exact end by one, so float rounding cannot decide a case. At scale
    // 0.5, 19 frames give 0.95 s of game time and 21 give 1.05 s.
    const Case cases[] = {
        {1.0f, false, 9, true, "just short of the length"},
        {1.0f, false, 11, false, "just past the length"},
        {0.5f, false, 19, true, "slow motion stretches it in real time"},
        {0.5f, false, 21, false, "slow motion: done after twice the real time"},
        {1.0f, true, 50, true, "a loop never ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene s;
        auto& src = s.Add<AudioSource>();
        Time::SetTimeScale(c.timeScale);
        src.clip = gong;
        src.loop = c.loop;
        src.Play();
        EXPECT_TRUE(src.IsPlaying());
        s.StepFrames(c.frames, 0.1f);
        EXPECT_EQ(src.IsPlaying(), c.playing);
    }
}

TEST_F(AudioFixture, PauseHoldsThePositionAndStopEndsEverything) {
    source.clip = gong;
    source.Play();
    scene.StepFrames(6, 0.1f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Two seconds pass here, twice the clip's length, so a position that kept running would have
    // ended the clip.
    scene.StepFrames(20, 0.1f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.6f, 1e-4f);
    scene.StepFrames(3, 0.1f);
    EXPECT_TRUE(source.IsPlaying());  // 0.9 s of the clip heard
    // Brings the heard time to 1.1 s, past the end.
    scene.StepFrames(2, 0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // A one-shot also counts as playing, so Stop has to end it together with the main clip.
    source.PlayOneShot(AudioClip::Create("long", 5.0f));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, JournalRecordsEveryPlayWithItsSettings) {
    AudioJournal::Clear();
    source.volume = 0.8f;
    source.pitch = 1.3f;
    source.mute = true;
    source.PlayOneShot(gong, 0.5f);
    scene.StepFrames(3, 0.1f);
    // Changed after the first event, which must still read as muted: an event keeps the settings
    // of its own call.
    source.mute = false;
    source.clip = AudioClip::Create("music", 60.0f);
    source.loop = true;
    source.Play();

    const auto& events = AudioJournal::Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AudioEventKind::OneShot);
    EXPECT_EQ(events[0].ClipName(), "gong");
    EXPECT_FLOAT_EQ(events[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(events[0].sourceVolume, 0.8f);
    EXPECT_FLOAT_EQ(events[0].pitch, 1.3f);
    EXPECT_TRUE(events[0].mute);
    EXPECT_FLOAT_EQ(events[0].time, 0.0f);
    EXPECT_EQ(events[1].kind, AudioEventKind::Play);
    EXPECT_EQ(events[1].ClipName(), "music");
    EXPECT_TRUE(events[1].loop);
    EXPECT_FALSE(events[1].mute);
    // Three frames of 0.1 s lie between the two calls.
    EXPECT_NEAR(events[1].time, 0.3f, 1e-5f);
    EXPECT_EQ(events[1].source, &source);
    EXPECT_EQ(AudioJournal::CountPlays("gong"), 1);
}

TEST_F(AudioFixture, OneShotKeepsTheSourcePlayingOverTheMainClip) {
    source.PlayOneShot(gong);
    source.PlayOneShot(AudioClip::Create("short", 0.2f));
    // At 0.5 s the 0.2 s clip is over and the 1 s one is not, so starting the second did not cut
    // off the first.
    scene.StepFrames(5, 0.1f);
    EXPECT_TRUE(source.IsPlaying());  // the longer one-shot still sounds
    scene.StepFrames(6, 0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, DisabledSourceRefusesToPlayAndStopsWhenDisabled) {
    LogCapture log;
    source.clip = gong;
    // A looping clip never ends by itself, so just the disabling can explain the silence.
    source.loop = true;
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Drops the event of the successful Play above, leaving the journal to show the refused calls
    // alone.
    AudioJournal::Clear();
    source.Play();
    source.PlayOneShot(gong);
    EXPECT_TRUE(AudioJournal::Events().empty());
    EXPECT_EQ(log.Count("Can not play a disabled audio source"), 2);

    // Enabled again so that the null clip, not the disabled state, is what keeps the journal
    // empty.
    source.SetEnabled(true);
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(AudioJournal::Events().empty());
}
