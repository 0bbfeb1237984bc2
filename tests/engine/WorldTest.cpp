/*
 * Checks when the world calls a behaviour's hooks, when destruction takes effect and how
 * transforms and Euler angles compose. The behaviours here append "tag:Hook" to the vector
 * `journal` points to, which the fixture aims at its own `lines` for the length of one test. A
 * hook test steps whole frames, clears the entries it does not need and compares the rest as one
 * list, so order and absence are checked together. The Transform and Quaternion tests log nothing
 * and run without the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestScene.h"

using namespace engine;

namespace {
// Valid only between SetUp and TearDown. The hooks write through it without a check, so a test
// that uses these behaviours has to be a TEST_F on WorldFixture.
std::vector<std::string>* journal = nullptr;

// The tag is read when a hook runs, and Awake and OnEnable run inside Add on an active object. A
// Recorder whose tag is set to "b" after Add therefore logs those two as "r" and the later hooks
// as "b".
struct Recorder : Behaviour {
    std::string tag = "r";
    void Awake() override { journal->push_back(tag + ":Awake"); }
    void OnEnable() override { journal->push_back(tag + ":OnEnable"); }
    void Start() override { journal->push_back(tag + ":Start"); }
    void Update() override { journal->push_back(tag + ":Update"); }
    void LateUpdate() override { journal->push_back(tag + ":LateUpdate"); }
    void FixedUpdate() override { journal->push_back(tag + ":FixedUpdate"); }
    void OnDisable() override { journal->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { journal->push_back(tag + ":OnDestroy"); }
};

// Only the hooks a type declares are called, so these check that a hook inherited from a class
// between the type and Behaviour still counts as declared.
struct UpdatesOnly : Behaviour {
    std::string tag = "u";
    void Update() override { journal->push_back(tag + ":Update"); }
};
struct InheritsUpdate : UpdatesOnly {
    void LateUpdate() override { journal->push_back(tag + ":LateUpdate"); }
};

struct WorldFixture : ::testing::Test {
    std::vector<std::string> lines;
    void SetUp() override { journal = &lines; }
    // The scene is a local of the test body, so it is gone before this runs, and hooks called by
    // its teardown still find the vector.
    void TearDown() override { journal = nullptr; }
};
}  // namespace

TEST_F(WorldFixture, HooksRunInFrameOrder) {
    TestScene scene;
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    scene.Add<Recorder>();
    EXPECT_EQ(lines, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    lines.clear();
    scene.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"r:FixedUpdate", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(WorldFixture, EachHookRunsInCreationOrderAndADestroyedBehaviourLeavesEveryLoop) {
    TestScene scene;
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    scene.Add<UpdatesOnly>().tag = "a";
    scene.Add<Recorder>().tag = "b";
    scene.Add<InheritsUpdate>().tag = "c";
    GameObject& doomed = scene.Object("doomed");
    doomed.AddComponent<Recorder>().tag = "d";
    // Uses up the Start calls, so the next step logs only the hooks that repeat.
    scene.Step();
    lines.clear();
    scene.Step();
    // Grouped by hook, not by behaviour: each loop finishes before the next begins. c is in two of
    // them, through its inherited Update and its own LateUpdate.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"b:FixedUpdate", "d:FixedUpdate", "a:Update", "b:Update", "c:Update",
                                        "d:Update", "b:LateUpdate", "c:LateUpdate", "d:LateUpdate"}));
    World::Current().Destroy(&doomed);
    scene.Step();
    lines.clear();
    scene.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"b:FixedUpdate", "a:Update", "b:Update", "c:Update",
                                               "b:LateUpdate", "c:LateUpdate"}));
}

// A hook that switches behaviours further down the list is seen by the same loop: one
// re-enabled there is called (it has started before), one disabled or destroyed is not, and
// one added there waits for its Start next frame. Twenty behaviours, so the switches fall in
// different runs of the list.
TEST_F(WorldFixture, AHookSwitchingLaterBehavioursIsSeenByTheSameLoop) {
    struct Switcher : Behaviour {
        std::function<void()> action;
        void Update() override { action(); }
    };
    TestScene scene;
    Switcher& switcher = scene.Add<Switcher>();
    std::vector<UpdatesOnly*> later;
    for (int i = 0; i < 20; ++i) {
        UpdatesOnly& u = scene.Add<UpdatesOnly>();
        u.tag = std::to_string(i);
        later.push_back(&u);
    }
    switcher.action = [] {};
    // Starts all twenty, which is what lets number 12 be called at once when it is enabled again.
    scene.Step();
    later[12]->SetEnabled(false);
    scene.Step();
    lines.clear();
    switcher.action = [&] {
        later[5]->SetEnabled(false);
        later[12]->SetEnabled(true);
        World::Current().Destroy(&later[17]->GetGameObject());
        scene.Add<UpdatesOnly>().tag = "new";
        // Stays last: the assignment replaces the lambda that is running, captures included. It
        // also limits the switching to a single frame.
        switcher.action = [] {};
    };
    scene.Step();
    std::vector<std::string> expected;
    // Number 12 is in the list, switched on before the loop reached it. Number 17 is not, although
    // its object lives until the frame ends, and neither is "new", which still lacks its Start.
    for (int i = 0; i < 20; ++i)
        if (i != 5 && i != 17) expected.push_back(std::to_string(i) + ":Update");
    EXPECT_EQ(lines, expected);
    lines.clear();
    scene.Step();
    expected.push_back("new:Update");
    EXPECT_EQ(lines, expected);
}

TEST_F(WorldFixture, InactiveObjectDefersAwakeUntilActivated) {
    TestScene scene;
    GameObject& parent = scene.Object("parent");
    parent.SetActive(false);
    GameObject& child = scene.Object("child", &parent.GetTransform());
    child.AddComponent<Recorder>();
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Both hooks run inside SetActive, without a step; the parent's flag alone had held them back,
    // as the child's own was never cleared.
    parent.SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    lines.clear();
    parent.SetActive(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"r:OnDisable"}));
}

// Start comes on the first frame a behaviour is enabled, however late, before its first Update.
// One enabled by another's Start is started in that same pass when it was created after the
// other, and on the next frame when it was created before.
TEST_F(WorldFixture, StartWaitsForTheFrameABehaviourIsFirstEnabled) {
    struct Logged : Behaviour {
        std::string tag;
        void Start() override { journal->push_back(tag + ":Start"); }
        void Update() override { journal->push_back(tag + ":Update"); }
    };
    struct Activates : Behaviour {
        std::vector<GameObject*> targets;
        void Start() override {
            for (GameObject* t : targets)
                t->SetActive(true);
        }
    };
    TestScene scene;
    // The creation order before, starter, after is what the test rests on, since the Start pass
    // walks behaviours in that order.
    GameObject& before = scene.Object("before");
    before.SetActive(false);
    before.AddComponent<Logged>().tag = "before";
    Activates& starter = scene.Add<Activates>();
    GameObject& after = scene.Object("after");
    after.SetActive(false);
    after.AddComponent<Logged>().tag = "after";
    GameObject& late = scene.Object("late");
    late.SetActive(false);
    late.AddComponent<Logged>().tag = "late";
    starter.targets = {&before, &after};

    scene.Step();
    // The pass had gone by `before` when starter activated it, so it gets neither Start nor Update
    // in this frame, while `after` still lay ahead.
    EXPECT_EQ(lines, (std::vector<std::string>{"after:Start", "after:Update"}));
    lines.clear();
    scene.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"before:Start", "before:Update", "after:Update"}));
    lines.clear();
    scene.Step();
    scene.Step();
    late.SetActive(true);
    lines.clear();
    scene.Step();
    // The Start pass ends before the Update loop begins, so late:Start comes first although `late`
    // was created last.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"late:Start", "before:Update", "after:Update", "late:Update"}));
}

TEST_F(WorldFixture, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    TestScene scene;
    GameObject& parent = scene.Object("parent");
    GameObject& child = scene.Object("child", &parent.GetTransform());
    Ref<Recorder> rec = child.AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    scene.Step();
    lines.clear();
    World::Current().Destroy(&parent);
    EXPECT_TRUE(rec);  // still there until the frame ends
    scene.Step();
    EXPECT_FALSE(rec);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(lines.back(), "r:OnDestroy");
    EXPECT_EQ(scene.world.ObjectCount(), 0u);
}

TEST_F(WorldFixture, OneFlushTakesSubtreesChildrenAndComponentsTogetherAndKeepsTheRest) {
    TestScene scene;
    GameObject& keep = scene.Object("keep");
    GameObject& dropped = scene.Object("dropped", &keep.GetTransform());
    GameObject& middle = scene.Object("middle", &dropped.GetTransform());
    GameObject& leaf = scene.Object("leaf", &middle.GetTransform());
    GameObject& sibling = scene.Object("sibling", &keep.GetTransform());
    Ref<Recorder> onSibling = sibling.AddComponent<Recorder>();
    Ref<Recorder> onLeaf = leaf.AddComponent<Recorder>();
    Ref<Recorder> onDropped = dropped.AddComponent<Recorder>();
    Ref<GameObject> leafRef = leaf;
    scene.Step();
    // The leaf and a component of the dropped object are queued as well as the subtree's root.
    World::Current().Destroy(&leaf);
    World::Current().Destroy(onDropped.Get());
    // This covers leaf and the component queued above, so the flush meets both twice and has to
    // remove each once.
    World::Current().Destroy(&dropped);
    World::Current().Destroy(onSibling.Get());
    scene.Step();
    EXPECT_FALSE(leafRef);
    EXPECT_FALSE(onLeaf);
    EXPECT_FALSE(onSibling);
    // Of five objects, dropped, middle and leaf go; sibling loses only its component.
    EXPECT_EQ(scene.world.ObjectCount(), 2u);
    ASSERT_EQ(keep.GetTransform().Children().size(), 1u);
    EXPECT_EQ(keep.GetTransform().Children()[0], &sibling.GetTransform());
    EXPECT_EQ(scene.world.Find("sibling"), &sibling);
    EXPECT_EQ(scene.world.Find("middle"), nullptr);
}

TEST_F(WorldFixture, SceneLoadKeepsOnlySurvivors) {
    TestScene scene;
    Ref<GameObject> keep = scene.Object("keep");
    Ref<GameObject> drop = scene.Object("drop");
    DontDestroyOnLoad(*keep);
    // No step follows, so LoadScene itself must have removed what was not marked.
    scene.world.LoadScene();
    EXPECT_TRUE(keep);
    EXPECT_FALSE(drop);
}

TEST(Transform, ChildFollowsParentPose) {
    TestScene scene;
    GameObject& parent = scene.Object("parent");
    GameObject& child = scene.Object("child", &parent.GetTransform());
    child.GetTransform().localPosition = {1, 0, 0};
    parent.GetTransform().localPosition = {0, 2, 0};
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The 90 degree turn about y takes the child's offset (1, 0, 0) to (0, 0, -1), and adding the
    // parent's (0, 2, 0) gives (0, 2, -1).
    const Vector3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, -1.0f, 1e-5f);
    // Detaching keeps the world pose: had the local position (1, 0, 0) been kept instead, z would
    // be 0.
    child.GetTransform().SetParent(nullptr);
    const Vector3 q = child.GetTransform().Position();
    EXPECT_NEAR(q.z, -1.0f, 1e-5f);
}

TEST(Quaternion, EulerRoundTrips) {
    // Angles come back in the range from 0 up to 360, so 270 and 350 must not return as -90 and
    // -10.
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 100}, {45, 0, 0}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(e.ToString());
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        EXPECT_NEAR(back.x, e.x, 1e-3f);
        EXPECT_NEAR(back.y, e.y, 1e-3f);
        EXPECT_NEAR(back.z, e.z, 1e-3f);
    }
}
