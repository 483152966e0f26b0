#pragma once

#include "game/screens/video_marks.hpp"
#include "game/screens/video_readiness.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace UI {

/// Slides onto the HUD to offer a skip, free or for a video. It can be pressed while no video is loaded.
class SkipButton final : public Engine::Component {
public:
    struct Parts {
        /// What slides.
        Ref<RectTransform> root;
        Ref<Engine::Image> bgImage;
        Ref<Engine::CanvasGroup> btnContent;
        VideoMarks videoMarks;
    };

    explicit SkipButton(Parts parts) : _parts(std::move(parts)) {}

    void Show(bool rewarded, Action callback);
    /// The offer ends at once, though the button is still on its way out.
    void Hide();
    void OnClick();

private:
    void Awake() override;
    void Update() override;
    void EvaluateState();

    Parts _parts;
    Action _callback;
    bool _rewarded = false;
    VideoReadiness _video;
};

SkipButton& MakeSkipButton(GameObject& slot);

} // namespace UI
