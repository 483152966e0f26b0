#pragma once

#include "devtools/debug/content_window_of.hpp"

namespace ExQiv::Core::UI::Debugging {

/// Shows any text, to be read and copied.
class ContentWindow final : public ContentWindowOf<ContentWindow> {
private:
    void DrawBody() override;
};

} // namespace ExQiv::Core::UI::Debugging
