#pragma once

#include "devtools/editor/sponge_editor.hpp"
#include "engine/render/texture.hpp"

namespace LevelEditor {

/// Prints the level's stamp on the editor's sponge.
class EditorStamp final : public Engine::Component {
public:
    explicit EditorStamp(SpongeEditor& spongeEditor) : _spongeEditor(spongeEditor) {}

    /// These three throw for a picture that is missing or broken.
    void UpdateEditor(const Level& level);
    void PrintStamp();
    /// Reads the picture's file again.
    void RePrintStamp();

    void Clear();

private:
    void Awake() override;
    void Print(const Engine::TexturePtr& picture) const;

    Ref<SpongeEditor> _spongeEditor;
    Ref<const Level> _level;
    /// The asset that `_picture` was loaded from.
    std::string _stamp;
    Engine::TexturePtr _picture;
};

} // namespace LevelEditor
