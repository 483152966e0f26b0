/*
 * Drives a small ImGui window with simulated clicks, drags and typing, and checks which input the
 * window takes and which still reaches the game. The component counts both sides: presses and the
 * edited name change in OnGui, gameTouches and gameKeys in Update. The last test reads a pixel
 * inside the window before and after the component is disabled.
 */
#include "support/app_test.hpp"
#include "support/gui_user.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/gui_component.hpp"
#include "engine/host/offscreen_renderer.hpp"
#include "engine/input/input.hpp"

#include <imgui_stdlib.h>

using namespace Engine;

namespace {

/// A window in the top left corner, which also notes what reaches the game.
struct Tool final : GuiComponent {
    void OnGui() override {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({200, 200});
        ImGui::Begin("tool");
        presses += Gui::Button("Press");
        ImGui::InputText("Name", &name);
        Gui::Name("name");
        if (Gui::Button("Throw")) {
            // Throwing skips the End below, so the window is still open when the exception leaves
            // OnGui.
            throw std::runtime_error("broken tool");
        }
        ImGui::End();
    }

    void Update() override {
        gameTouches += Input::PointerWentDown() + Input::PointerWentUp();
        gameKeys += Input::KeyWentDown("Z");
    }

    int presses = 0;
    std::string name = "old";
    int gameTouches = 0;
    int gameKeys = 0;
};

struct GuiTest : AppTest {
    Tool& tool = GameObject::Create("tool").Add<Tool>();
};

TEST_F(GuiTest, APressBelongsToWhereItBegan) {
    GuiUser::Click("Press");
    // Begins inside the window and ends outside it, 400 being past its width of 200. The game
    // hears of neither end.
    GuiUser::Drag({100, 800}, {400, 100});
    EXPECT_EQ(tool.presses, 1);
    EXPECT_EQ(tool.gameTouches, 0);

    // The reverse: the game gets both the press and the release, hence 2, and the button below the
    // release does not fire.
    GuiUser::Drag({400, 100}, Gui::Widgets().at("Press").Center());
    EXPECT_EQ(tool.presses, 1);
    EXPECT_EQ(tool.gameTouches, 2);
}

TEST_F(GuiTest, KeysReachTheGameOnlyWhileNoFieldIsBeingEdited) {
    GuiUser::Click("name");
    Input::PostKey("Z");
    GuiUser::Type("name", "größer");
    EXPECT_EQ(tool.name, "größer");
    EXPECT_EQ(tool.gameKeys, 0);

    Input::PostKey("Z");
    Step();
    EXPECT_EQ(tool.gameKeys, 1);
}

TEST_F(GuiTest, AToolThatThrowsInsideItsWindowKeepsWorking) {
    expectedExceptions = 1;
    GuiUser::Click("Throw");
    GuiUser::Click("Press");
    EXPECT_EQ(tool.presses, 1);
}

using GlGui = GuiTest;

TEST_F(GlGui, WindowsShowInAnOffscreenPictureWhileTheirToolIsEnabled) {
    OffscreenRenderer renderer;
    Step(3);
    EXPECT_EQ(renderer.CaptureScreen().At(100, 170), Bitmap::Pixel(0xFF, 0xF8, 0xEC, 255));
    tool.SetEnabled(false);
    Step();
    EXPECT_EQ(renderer.CaptureScreen().At(100, 170), Bitmap::Pixel(0, 0, 0, 255));
}

} // namespace
