/*
 * Runs the level editor on a temporary copy of the assets, so that edits stay out of the shipped
 * files, and works it with simulated input. The copy has to be complete before the editor is built
 * on its path.
 */
#include "support/editor_test.hpp"

#include "devtools/editor/windows/editor_windows.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

EditorTest::EditorTest() {
    copy(Engine::Resources::FindShippedAssets(), assets.Path(), std::filesystem::copy_options::recursive);
    editor.emplace(host, Engine::AppSettings{assets.Path(), data.Path(), "en"});
    Engine::Debug::SetQuiet(true);
    Wait(0.1f);
}

EditorTest::~EditorTest() {
    if (editor) {
        EXPECT_EQ(Engine::Debug::ExceptionCount(), 0);
    }
}

void EditorTest::Wait(float seconds) {
    // Part of a frame counts as a whole one: 0.11 s is 6.6 frames, so 7 are stepped.
    for (int frame = 0; frame < seconds * 60; ++frame) {
        editor->App().Step(1.0f / 60);
    }
}

void EditorTest::Drag(Vec2 from, Vec2 to) {
    const auto pixel = [](Vec2 point) {
        // The point's y becomes the world's z, at the height of the nodes.
        return Vec2(Engine::Camera::Main()->WorldToScreenPoint({point.x, Gameplay::NodeHeight, point.y}));
    };
    GuiUser::Drag(pixel(from), pixel(to));
}

void EditorTest::MakeClover(const std::string& identifier) {
    GuiUser::Type("Identifier", identifier);
    Drag({0, -3}, {0, 3});
    Drag({-3, 0}, {3, 0});
}

LevelEditor::LevelEditorReferences& EditorTest::References() {
    return LevelEditor::LevelEditorReferences::Instance();
}

std::string EditorTest::Message() {
    return Engine::Scene::Current().Find<LevelEditor::EditorWindows>()->Message();
}
