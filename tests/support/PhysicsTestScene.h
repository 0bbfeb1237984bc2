/*
 * Each helper makes a new object, places it, adds its collider and returns the component by
 * reference, so a test can go on adjusting it before stepping the inherited world.
 */
#pragma once
// A fresh world with helpers to place colliders, for the physics suites.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestScene.h"

struct PhysicsTestScene : TestScene {
    engine::BoxCollider& Box(const std::string& name, engine::Vector3 position,
                             engine::Vector3 size = engine::Vector3::One(), int layer = 0) {
        engine::GameObject& go = Object(name);
        go.layer = layer;
        // The object is created without a parent, so this local position is also its world
        // position.
        go.GetTransform().localPosition = position;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = size;
        return box;
    }
    engine::SphereCollider& Sphere(const std::string& name, engine::Vector3 position, float radius,
                                   int layer = 0) {
        engine::GameObject& go = Object(name);
        go.layer = layer;
        go.GetTransform().localPosition = position;
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
    // A dynamic unit box.
    engine::Rigidbody& Body(const std::string& name, engine::Vector3 position, float mass = 1.0f) {
        // Size and layer stay at Box's defaults: edges of 1 x 1 x 1 on layer 0.
        engine::BoxCollider& box = Box(name, position);
        // Added to the box's own object, so collider and rigidbody share one transform.
        auto& body = box.GetGameObject().AddComponent<engine::Rigidbody>();
        body.mass = mass;
        return body;
    }
};
