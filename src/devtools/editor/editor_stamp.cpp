/*
 * Keeps the level's stamp picture loaded and sets it on the sponge's material. The picture is
 * cached by asset name, so a refresh with the same name does not read the file again.
 */
#include "devtools/editor/editor_stamp.hpp"

#include "devtools/editor/assets_helper.hpp"
#include "engine/render/material.hpp"

namespace LevelEditor {

void EditorStamp::Awake() {
    // A new material starts without the stamp, so the cached picture is set again.
    _spongeEditor->MaterialInstantiated.Subscribe(*this, [this] { Print(_picture); });
}

void EditorStamp::UpdateEditor(const Level& level) {
    _level = level;
    if (_stamp != level.LevelParameters().stamp) {
        Clear();
    }
    PrintStamp();
}

void EditorStamp::PrintStamp() {
    const std::string& stamp = _level->LevelParameters().stamp;
    if (!_picture && !stamp.empty()) {
        if (!stamp.ends_with(".svg")) {
            throw std::runtime_error(stamp + ": a stamp is an SVG picture");
        }
        _picture = Gameplay::Utilities::AssetsHelper::LoadPicture(stamp);
        // Set only after loading succeeds. After a failure it stays empty, so the next
        // `UpdateEditor` tries again.
        _stamp = stamp;
    }
    Print(_picture);
}

void EditorStamp::RePrintStamp() {
    Clear();
    PrintStamp();
}

void EditorStamp::Clear() {
    _stamp.clear();
    _picture = nullptr;
    Print(nullptr);
}

// Does nothing without a sponge; a null picture turns stamping off.
void EditorStamp::Print(const Engine::TexturePtr& picture) const {
    if (const Ref<Gameplay::Sponge> sponge = _spongeEditor->Sponge()) {
        sponge->Material().SetTexture("_ImageTexture", picture).SetFloat("_Stamping", picture ? 1 : 0);
    }
}

} // namespace LevelEditor
