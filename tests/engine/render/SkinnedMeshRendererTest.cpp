/*
 * The tests put skinned mesh renderers into a TestScene, give them meshes built from a list of
 * blend shape names, and set and read weights by index. The weights belong to the renderer while
 * the mesh supplies the shape count, so an index is judged against the mesh assigned at the time
 * of the call. LogCapture counts the lines logged for indices outside that range.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SkinnedMeshRenderer.h"
#include "support/TestScene.h"

using engine::Mesh;
using engine::SkinnedMeshRenderer;

TEST(SkinnedMeshRenderer, BlendShapeWeightsArePerRendererAndBoundedByTheMesh) {
    TestScene scene;
    auto mesh = std::make_shared<Mesh>("Body", std::vector<std::string>{"Dent", "Bulge", "Crack"});
    auto& a = scene.Add<SkinnedMeshRenderer>("a");
    auto& b = scene.Add<SkinnedMeshRenderer>("b");
    a.sharedMesh = mesh;
    b.sharedMesh = mesh;

    EXPECT_EQ(a.BlendShapeCount(), 3);
    EXPECT_EQ(a.GetBlendShapeWeight(2), 0.0f) << "unset shapes weigh nothing";
    a.SetBlendShapeWeight(mesh->GetBlendShapeIndex("Crack"), 75.0f);
    a.SetBlendShapeWeight(0, 120.0f);
    EXPECT_EQ(a.GetBlendShapeWeight(2), 75.0f);
    EXPECT_EQ(a.GetBlendShapeWeight(0), 120.0f) << "weights are kept as given";
    EXPECT_EQ(b.GetBlendShapeWeight(2), 0.0f) << "a shared mesh shares no weights";

    LogCapture log;
    a.SetBlendShapeWeight(3, 10.0f);
    a.SetBlendShapeWeight(-1, 10.0f);
    EXPECT_EQ(a.GetBlendShapeWeight(3), 0.0f);
    // Two refused writes and one refused read make three lines, so reading out of range is logged
    // as well as writing.
    EXPECT_EQ(log.Count("Blend shape index"), 3);

    auto& bare = scene.Add<SkinnedMeshRenderer>("bare");
    bare.SetBlendShapeWeight(0, 1.0f);
    EXPECT_EQ(bare.BlendShapeCount(), 0) << "no mesh, no shapes";
}

TEST(SkinnedMeshRenderer, SwappingTheMeshKeepsWeightsByIndex) {
    TestScene scene;
    auto& r = scene.Add<SkinnedMeshRenderer>();
    r.sharedMesh = std::make_shared<Mesh>("Whole", std::vector<std::string>{"Dent", "Bulge"});
    r.SetBlendShapeWeight(1, 40.0f);
    r.sharedMesh =
        std::make_shared<Mesh>("Broken", std::vector<std::string>{"Dent", "Bulge", "Crack", "Hole"});
    EXPECT_EQ(r.GetBlendShapeWeight(1), 40.0f);
    r.SetBlendShapeWeight(3, 5.0f);
    EXPECT_EQ(r.GetBlendShapeWeight(3), 5.0f) << "a larger mesh takes weights on its new shapes";
    r.sharedMesh = std::make_shared<Mesh>("Stub", std::vector<std::string>{"Dent"});
    LogCapture log;
    // Index 1 held 40 under both earlier meshes; the read is now checked against a count of one
    // and gives 0.
    EXPECT_EQ(r.GetBlendShapeWeight(1), 0.0f) << "a smaller mesh has no second shape";
}
