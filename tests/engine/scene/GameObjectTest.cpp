/*
 * The tests build small object trees in a TestScene and check how component searches and
 * activation travel through them. Searches go down to children or up to parents and pass over
 * inactive objects unless told otherwise. Activation tests change flags and parents, also from
 * inside hooks, and then count enables or compare the activity each object reports with a fresh
 * walk up its parents. That walk, ActiveUpTheParents, serves as the independent answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "support/TestScene.h"

using namespace engine;

namespace {
// The id tells parts apart, so a search result can be compared as a list of numbers, order
// included.
struct Part : Behaviour {
    explicit Part(int id_ = 0) : id(id_) {}
    int id;
};
struct Other : Behaviour {};

// root(Part 1) -> a(Part 2, inactive) -> b(Part 3)
//              -> c(Part 4, Part 5)
struct Tree {
    // Members are initialised in the order they are declared, so the scene must come before the
    // objects made in it, and a parent before its children.
    TestScene scene;
    GameObject& root = scene.Object("root");
    GameObject& a = scene.Object("a", &root.GetTransform());
    GameObject& b = scene.Object("b", &a.GetTransform());
    GameObject& c = scene.Object("c", &root.GetTransform());
    Tree() {
        root.AddComponent<Part>(1);
        a.AddComponent<Part>(2);
        b.AddComponent<Part>(3);
        c.AddComponent<Part>(4);
        c.AddComponent<Part>(5);
        a.SetActive(false);
    }
};

std::vector<int> Ids(const std::vector<Part*>& parts) {
    std::vector<int> ids;
    for (const Part* p : parts)
        ids.push_back(p->id);
    return ids;
}
}  // namespace

TEST(GameObject, GetComponentsInChildrenSkipsInactiveSubtreesUnlessAsked) {
    Tree t;
    // Switching off a hides b too, although b's own flag is still on, so 2 and 3 are missing.
    EXPECT_EQ(Ids(t.root.GetComponentsInChildren<Part>()), (std::vector<int>{1, 4, 5}));
    // The order is depth first: a's subtree with 2 and 3 is finished before c's parts 4 and 5.
    EXPECT_EQ(Ids(t.root.GetComponentsInChildren<Part>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(t.a.GetComponentsInChildren<Part>().empty()) << "an inactive root gives nothing";
}

TEST(GameObject, GetComponentInChildrenFindsAnInactiveChildOnlyWhenAsked) {
    Tree t;
    EXPECT_EQ(t.root.GetComponentInChildren<Other>(), nullptr);
    t.b.AddComponent<Other>();
    EXPECT_EQ(t.root.GetComponentInChildren<Other>(), nullptr);
    EXPECT_NE(t.root.GetComponentInChildren<Other>(true), nullptr);
    // Reached from a component as well as from the object.
    EXPECT_NE(t.root.GetComponent<Part>()->GetComponentInChildren<Other>(true), nullptr);
}

TEST(GameObject, ComponentSearchesSkipComponentsBeingDestroyed) {
    Tree t;
    Part* first = t.c.GetComponent<Part>();
    // There is no step after this Destroy, so the searches below must leave the part out as soon
    // as it is marked.
    t.scene.world.Destroy(first);
    std::vector<Part*> onC;
    t.c.GetComponents(onC);
    EXPECT_EQ(Ids(onC), (std::vector<int>{5}));
    EXPECT_EQ(Ids(t.root.GetComponentsInChildren<Part>()), (std::vector<int>{1, 5}));
}

TEST(GameObject, GetComponentInParentStartsWithItselfAndWalksUp) {
    Tree t;
    // c holds parts 4 and 5, and the first one added is the one returned.
    EXPECT_EQ(t.c.GetComponentInParent<Part>()->id, 4);
    EXPECT_EQ(t.b.GetComponentInParent<Part>()->id, 1) << "b and a are inactive and passed over";
    EXPECT_EQ(t.b.GetComponentInParent<Part>(true)->id, 3);
    t.root.AddComponent<Other>();
    GameObject& d = t.scene.Object("d", &t.c.GetTransform());
    // d has no components of its own, so the walk goes on to c for the Part and on to the root for
    // the Other.
    EXPECT_EQ(d.GetComponentInParent<Part>()->id, 4);
    EXPECT_EQ(&d.GetComponentInParent<Other>()->GetGameObject(), &t.root);
}

TEST(GameObject, GetComponentsAppendsSoListsCanBeGathered) {
    Tree t;
    std::vector<Part*> parts;
    t.c.GetComponents(parts);
    t.root.GetComponents(parts);
    // The second call adds the root's 1 behind c's 4 and 5 instead of clearing the list.
    EXPECT_EQ(Ids(parts), (std::vector<int>{4, 5, 1}));
}

namespace {
// Counts its enables; the first to wake can run a hook that switches on another tree.
struct Counted : Behaviour {
    void OnEnable() override {
        ++enables;
        // The hook is taken out of the member before it runs, so it fires once even if this object
        // is enabled again.
        if (hook) std::exchange(hook, nullptr)();
    }
    int enables = 0;
    std::function<void()> hook;
};
}  // namespace

// Switching a tree on reaches every object once, also when a hook on the way switches on
// another tree (whose walk shares the list of children still to visit) or moves a sibling away.
TEST(GameObject, ActivationReachesEveryObjectOnceWhileAHookSwitchesOnAnotherTree) {
    TestScene scene;
    GameObject& root = scene.Object("root");
    GameObject& other = scene.Object("other");
    std::vector<Counted*> parts;
    // Makes one counted top object and two more for each child, so root gives 7 parts and other
    // gives 9.
    const auto grow = [&](GameObject& top, int children) {
        parts.push_back(&top.AddComponent<Counted>());
        for (int i = 0; i < children; ++i) {
            GameObject& kid = scene.Object("kid", &top.GetTransform());
            parts.push_back(&kid.AddComponent<Counted>());
            parts.push_back(&scene.Object("grandkid", &kid.GetTransform()).AddComponent<Counted>());
        }
    };
    grow(root, 3);
    grow(other, 4);
    root.SetActive(false);
    other.SetActive(false);
    // The parts were added while the trees were still active, so enables from the setup are wiped
    // before the counting starts.
    for (Counted* p : parts)
        p->enables = 0;

    GameObject& firstKid = root.GetTransform().Children()[0]->GetGameObject();
    GameObject& lastKid = root.GetTransform().Children()[2]->GetGameObject();
    firstKid.GetComponent<Counted>()->hook = [&] {
        other.SetActive(true);
        // This takes lastKid out of the tree while root's walk is under way. Wherever the walk
        // stands, lastKid and its grandkid must end up with one enable, neither skipped nor
        // doubled.
        lastKid.GetTransform().SetParent(nullptr);
    };
    root.SetActive(true);
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->enables, 1) << "part " << i;
}

namespace {
// Works out the activity from the flags alone: one object switched off on the way to the top makes
// the answer false.
bool ActiveUpTheParents(const GameObject& go) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (!t->GetGameObject().ActiveSelf()) return false;
    return true;
}

// Reads, from its Awake, whether every object of the scene is active in the hierarchy.
struct Witness : Behaviour {
    void Awake() override {
        for (GameObject* go : *scene)
            seen.push_back(go->ActiveInHierarchy() == ActiveUpTheParents(*go));
    }
    const std::vector<GameObject*>* scene = nullptr;
    std::vector<bool> seen;
};
}  // namespace

// The activity kept per object reads as the walk up the parents would, after every kind of
// change and already inside the hooks the change runs.
TEST(GameObject, ActiveInHierarchyAgreesWithItsParentsAfterEveryChange) {
    TestScene scene;
    GameObject& root = scene.Object("root");
    GameObject& a = scene.Object("a", &root.GetTransform());
    GameObject& b = scene.Object("b", &a.GetTransform());
    GameObject& c = scene.Object("c", &b.GetTransform());
    GameObject& off = scene.Object("off", &a.GetTransform());
    GameObject& under = scene.Object("under", &off.GetTransform());
    GameObject& loose = scene.Object("loose");
    const std::vector<GameObject*> all{&root, &a, &b, &c, &off, &under, &loose};
    off.SetActive(false);
    const auto agree = [&](const char* step) {
        for (const GameObject* go : all)
            EXPECT_EQ(go->ActiveInHierarchy(), ActiveUpTheParents(*go)) << step << ": " << go->name;
    };
    agree("built");
    a.SetActive(false);
    agree("a off");
    // c is inactive through a, so Awake waits. That leaves time to set the scene pointer, which
    // Awake dereferences.
    Witness& w = c.AddComponent<Witness>();
    w.scene = &all;
    a.SetActive(true);  // c wakes here and looks at the whole scene
    agree("a on");
    // One true per object also shows that Awake ran once; a second run would have doubled the
    // length.
    EXPECT_EQ(w.seen, std::vector<bool>(all.size(), true));
    loose.SetActive(false);
    // b brings c along, so both go from active to inactive without a change to their own flags.
    b.GetTransform().SetParent(&loose.GetTransform());
    agree("b under an inactive object");
    off.GetTransform().SetParent(&c.GetTransform());
    agree("off under c");
    // The flag of off turns on here, but loose at the top is still inactive, so off and under must
    // stay inactive in the hierarchy.
    off.SetActive(true);
    agree("off on");
    loose.SetActive(true);
    agree("loose on");
    // No step follows, so the destroyed objects can still be read by the check.
    scene.world.Destroy(&loose);
    agree("loose destroyed");
}
