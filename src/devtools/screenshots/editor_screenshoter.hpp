#pragma once

#include "devtools/screenshots/screenshoter.hpp"

#include <optional>

namespace LevelEditor {

class LevelEditorReferences;

/// Takes pictures of the edited level, named after it and the view that is shown.
class EditorScreenshoter final : public Engine::Component {
public:
    EditorScreenshoter(LevelEditorReferences& references, ::Utilities::Screenshoter& screenshoter)
        : _references(references), _screenshoter(screenshoter) {}

    ::Utilities::Screenshoter& Screenshoter() const { return *_screenshoter; }

    /// The file that was written; none without a level.
    std::optional<std::filesystem::path> TakeScreenshot();

private:
    LevelEditorReferences& _references;
    Ref<::Utilities::Screenshoter> _screenshoter;
};

/// With a camera of its own, which frames the play area and never draws to the screen.
EditorScreenshoter& MakeEditorScreenshoter(GameObject& parent, LevelEditorReferences& references,
                                           const std::filesystem::path& folder);

} // namespace LevelEditor
