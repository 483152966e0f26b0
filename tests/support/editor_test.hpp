#pragma once

#include "launch/editor_app.hpp"
#include "support/gui_user.hpp"
#include "support/temporary_folder.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "engine/host/null_host.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The level editor on a copy of the shipped assets, worked through `GuiUser`. It fails when an exception
/// leaves a callback or a routine.
class EditorTest : public testing::Test {
protected:
    EditorTest();
    ~EditorTest() override;

    void Wait(float seconds);
    /// Drags between two points of the touch plane, given by their x and z, in the editor or the tester.
    static void Drag(Vec2 from, Vec2 to);
    /// A new level of that name, with one band up the sponge and one across.
    static void MakeClover(const std::string& identifier);

    static LevelEditor::LevelEditorReferences& References();
    static LevelEditor::LevelEditorManager& Manager() { return *References().levelEditorManager; }
    static Level::Parameters Edited() { return Manager().Snapshot(); }
    static std::string Message();

    TemporaryFolder assets;
    /// The player's own data folder.
    TemporaryFolder data;
    /// Tall enough for the list to show every level.
    Engine::NullHost host{{3000, 4000}};
    std::optional<Launch::EditorApp> editor;
};
