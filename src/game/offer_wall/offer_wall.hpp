#pragma once

namespace UI {

struct Hud;

/// Gives the HUD the offer wall's button, "offer_wall", and its popup. The HUD shows them or not at each
/// level start.
void AddOfferWall(const Hud& hud);

} // namespace UI
