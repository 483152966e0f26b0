/*
 * Builds the table's three ad objects from one JSON file. MakeTableAds sets up a root with the
 * environment setter and the raycaster, then hands each JSON section to a builder. Every builder
 * goes through MakeAdObject, which makes an object with two hidden children, a prop and a
 * placement, and ties them together with the ad component.
 */
#include "game/advertisement/table_ads.hpp"

#include "game/advertisement/gadsme_raycaster.hpp"
#include "framework/advertisement/gadsme/gadsme_environment_setter.hpp"
#include "framework/advertisement/gadsme/gadsme_interstitial_audio_ad.hpp"
#include "framework/advertisement/gadsme/gadsme_rewarded_audio_ad.hpp"
#include "framework/advertisement/gadsme/gadsme_visual_ad.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/assets/resources.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Gameplay::Advertisement {
namespace {

using namespace Engine;
using namespace ExQiv::Advertisement::Gadsme;
using Services::PlacementFormat;

/// The coaster's picture is this much larger than the well in it.
constexpr float CoasterSize = 1.28f;
// A quarter turn about x, which lays a picture from the x-y plane into the x-z plane.
constexpr Vec3 LyingFlat{90, 0, 0};

/// The prop's sprite stands in the x-y plane; `tilt` turns the whole object.
template <class Ad>
Ad& MakeAdObject(GameObject& parent, const JsonReader& json, const char* propArt, PlacementFormat format,
                 Vec3 tilt) {
    const auto identifier = json.Get<std::string>("identifier");
    GameObject& object = parent.AddChild(identifier);
    object.SetLocalPosition(json.Get<Vec3>("position"));
    // Tilt and turn are summed as Euler angles: a radio with a turn of 30 gets (90, 30, 0).
    object.SetLocalRotation(Euler(tilt + Axis::Up * json.Get<float>("turn")));

    // Both children are switched off before they get their components, so neither shows while the
    // ad is being put together.
    GameObject& prop = object.AddChild("prop");
    prop.SetActive(false);
    prop.Add<SpriteRenderer>(Sprite::Load(propArt)).SetSize(Vec2(1));
    GameObject& placement = object.AddChild("placement");
    placement.SetActive(false);

    return object.Add<Ad>(
        AdObjectSettings{identifier, json.Get<float>("size")}, prop.Add<AdvertisementProp>(),
        placement.Add<Services::AdPlacement>(json.Get<std::string>("placement_id"), format));
}

// The object itself stays untilted and only the prop is laid down, so the placement's collider can
// be given flat in x and z.
void MakeCoaster(GameObject& parent, const JsonReader& json) {
    const auto& ad = MakeAdObject<GadsmeVisualAd>(parent, json, "art/ads/coaster.svg",
                                                  {PlacementFormat::Kind::Banner, "banner_1x1"}, Vec3(0));
    ad.Prop().Object().SetLocalRotation(Euler(LyingFlat));
    // The prop is 1 wide before scaling, so 0.14 of rim shows on each side of the 1 by 1 collider.
    ad.Prop().Object().SetLocalScale(Vec3(CoasterSize));
    ad.Placement().Object().Add<BoxCollider>(Vec3(0), Vec3(1, 0, 1));
}

// Here the tilt goes to the whole object, so prop and placement lie flat together.
template <class Ad>
void MakeRadio(GameObject& parent, const JsonReader& json) {
    MakeAdObject<Ad>(parent, json, "art/ads/radio.svg", {PlacementFormat::Kind::Audio, "audio"}, LyingFlat);
}

} // namespace

void MakeTableAds(GameObject& world, Camera& camera) {
    const JsonReader json = Resources::LoadJson("ads/table.json");
    GameObject& root = world.AddChild("TableAds");
    root.SetLayer(Layers::Gadsme);
    root.Add<GadsmeEnvironmentSetter>(camera, EventSystem::Current());
    root.Add<Gadsme::GadsmeRaycaster>(camera, json.Get<float>("max_sqr_cancel_distance"));

    MakeCoaster(root, json["visual"]);
    MakeRadio<GadsmeInterstitialAudioAd>(root, json["interstitial_audio"]);
    MakeRadio<GadsmeRewardedAudioAd>(root, json["rewarded_audio"]);
}

} // namespace Gameplay::Advertisement
