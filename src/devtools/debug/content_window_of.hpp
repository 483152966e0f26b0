#pragma once

#include "devtools/debug/debug_window.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/app.hpp"

namespace ExQiv::Core::UI::Debugging {

/// A debug window around a text, with a title and a button that copies the text.
template <class T>
class ContentWindowOf : public DebugWindow<T> {
public:
    T& LoadContentData(std::string contentName) {
        _contentName = std::move(contentName);
        return this->Self();
    }

    T& LoadContentData(std::string contentName, std::string contentData) {
        _contentData = std::move(contentData);
        return LoadContentData(std::move(contentName));
    }

    void CopyContentToClipboard() const { Engine::App::Current().GetHost().SetClipboard(_contentData); }

protected:
    std::string _contentData;

private:
    /// Called with the "Copy" button as the last widget, so that more buttons can join its row.
    virtual void DrawBody() = 0;

    std::string Title() const override { return _contentName; }

    void DrawContent() override {
        if (Engine::Gui::Button("Copy")) {
            CopyContentToClipboard();
        }
        DrawBody();
    }

    std::string _contentName;
};

} // namespace ExQiv::Core::UI::Debugging
