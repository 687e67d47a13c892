/*
 * Puts a layout written as a string on the canvas and drives it through the input system. Show
 * registers the text, instantiates it and runs one scene step; Find and At then look nodes up by
 * name, and the touch helpers feed pointer 0, with a scene step after each event so that a test
 * can check the effect at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_library.h"
#include "engine/scene/scene.h"

/// A test on layouts written in the test itself, worked by real touches, without a game. An error
/// that is logged fails the test, unless the test takes it.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override { Log::TakeErrors(); }
    void TearDown() override {
        // The scene goes first, so that errors logged while it is torn down still count.
        Scene::Clear();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    static void Define(const std::string& path, std::string xml) {
        LayoutLibrary::Instance().AddSource(path, std::move(xml));
    }

    Node* Show(std::string xml) {
        // Counts across the whole process, so no two layouts share a library path: Test/Screen1,
        // then Test/Screen2.
        static int shown = 0;
        const std::string path = fmt::format("Test/Screen{}", ++shown);
        Define(path, std::move(xml));
        root = Layout::Instantiate(path, Scene::Canvas());
        Scene::Step();
        return root;
    }

    template <class T = Node>
    static T& Find(std::string_view name) {
        Node* node = Scene::Canvas()->Find(name);
        if (!node) throw std::runtime_error("no node " + std::string(name));
        if constexpr (std::is_same_v<T, Node>)
            return *node;
        else
            return *node->GetInChildren<T>();
    }
    static Vec2 At(std::string_view name) { return Find(name).ScreenRect().Center(); }

    static void Press(Vec2 point) {
        Input::PointerDown(0, point);
        Scene::Step();
    }
    static void Move(Vec2 point) {
        Input::PointerMove(0, point);
        Scene::Step();
    }
    static void Lift() {
        Input::PointerUp(0, Input::PointerPosition());
        Scene::Step();
    }
    static void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
    static void Tap(std::string_view name) {
        // One step before At measures the node, since the test may just have changed the scene.
        Scene::Step();
        Tap(At(name));
    }
    /// In ten frames; the finger stays down.
    static void Drag(Vec2 from, Vec2 by) {
        Press(from);
        // Reckoned from the start, not added up, so the tenth move ends on from + by: a drag by
        // 100 goes in tens.
        for (int step = 1; step <= 10; ++step) Move(from + by * (float(step) / 10));
    }

    Node* root = nullptr;
};
