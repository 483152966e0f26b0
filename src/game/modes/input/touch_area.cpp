/*
 * Builds the target of the pointer's raycast: a child object on the touch layer, with a box
 * collider of zero height.
 */
#include "game/modes/input/touch_area.hpp"

#include "game/level/nodes_pair.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/physics/box_collider.hpp"

namespace Gameplay {

GameObject& MakeTouchArea(GameObject& parent) {
    constexpr float WiderThanAnyView = 200;
    GameObject& area = parent.AddChild("TouchArea");
    area.SetLayer(Layers::TouchArea);
    area.SetPosition({0, NodeHeight, 0});
    area.Add<Engine::BoxCollider>(Vec3(0), Vec3(WiderThanAnyView, 0, WiderThanAnyView));
    return area;
}

} // namespace Gameplay
