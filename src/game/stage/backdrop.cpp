/*
 * Builds the flat scene behind the sponge and fits it to the screen. `MakeBackdrop` places a
 * parent object in front of the environment camera, adds the surface and then the props, and
 * passes them to `Backdrop`. That component lays them out again when the screen size changes.
 */
#include "game/stage/backdrop.hpp"

#include "toolkit/extensions/layers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/placement.hpp"

namespace Gameplay {
namespace {

using Engine::Material;
using Engine::MeshRenderer;

/// Each picture is drawn over those before it, without depth.
MeshRenderer& AddPicture(GameObject& backdrop, std::string name, Vec2 size, Material material) {
    material.state.depthTest = material.state.depthWrite = false;
    // Counted before the new child is added: the surface gets `Background` + 0, the first prop +
    // 1, and so on. The order of creation is therefore the order of drawing.
    material.state.queue = Engine::RenderQueue::Background + backdrop.ChildCount();
    return backdrop.AddChild(std::move(name))
        .Add<MeshRenderer>(Engine::Mesh::Quad(size), std::move(material));
}

GameObject& AddProp(GameObject& backdrop, const BackdropArt::Prop& prop) {
    // The width is given and the height follows: a picture of 200 by 100 with a width of 50
    // becomes 50 by 25.
    const Vec2 size = prop.picture->NaturalSize() * (prop.width / prop.picture->NaturalSize().x);
    GameObject& object =
        AddPicture(backdrop, "Prop", size, Material::Transparent(Engine::Colors::White, prop.picture))
            .Object();
    object.SetLocalRotation(Engine::Euler({0, 0, prop.rotation}));
    return object;
}

} // namespace

Backdrop::Backdrop(std::shared_ptr<const BackdropArt> art, MeshRenderer& surface,
                   std::vector<Ref<GameObject>> props)
    : _art(std::move(art)), _surface(surface), _props(std::move(props)) {}

void Backdrop::LateUpdate() {
    const Vec2 screen = Engine::Placement::Screen().area.Size();
    const Engine::TexturePtr picture = _surface->GetMaterial().GetTexture("_MainTex");
    // The picture is tested first, so the size isn't recorded as laid out while the surface has no
    // texture yet.
    if (!picture || std::exchange(_laidOutFor, screen) == screen) {
        return;
    }
    // The surface is a quad of 1 by 1, so its scale is its size.
    _surface->Object().SetLocalScale(Vec3(SurfaceSize(picture->NaturalSize(), screen), 1));
    for (std::size_t i = 0; i < _props.size(); ++i) {
        const BackdropArt::Prop& prop = _art->props[i];
        // Anchors run from 0 to 1 across the screen, whose middle is the origin: on a screen of
        // 400 by 200, (0, 0) gives (-200, -100) before the offset.
        _props[i]->SetLocalPosition(Vec3((prop.anchor - 0.5f) * screen + prop.offset, 0));
    }
}

Backdrop& MakeBackdrop(GameObject& parent, const std::filesystem::path& themeFolder,
                       const GameCameras& cameras) {
    std::shared_ptr<const BackdropArt> art = BackdropArt::Load(themeFolder);
    GameObject& backdrop = parent.AddChild("Backdrop");
    backdrop.SetLayer(Layers::Environment);
    backdrop.SetPosition(ViewCenter(*cameras.environmentCamera));
    backdrop.SetRotation(cameras.environmentCamera->Object().Rotation());
    backdrop.SetLocalScale(Vec3(WorldPerUiUnit));

    MeshRenderer& surface = AddPicture(backdrop, "Surface", Vec2(1), Material::Unlit());
    surface.Object().Add<GenericSkinController>(art->surfaces, surface, cameras);
    std::vector<Ref<GameObject>> props;
    // Keeps the art's order, because `LateUpdate` pairs props and art by index.
    for (const BackdropArt::Prop& prop : art->props) {
        props.emplace_back(AddProp(backdrop, prop));
    }
    return backdrop.Add<Backdrop>(std::move(art), surface, std::move(props));
}

} // namespace Gameplay
