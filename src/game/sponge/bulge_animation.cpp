/*
 * Passes each animation value to a bulge and then notifies a listener; without a bulge it does
 * neither and reads as zero.
 */
#include "game/sponge/bulge_animation.hpp"

BulgeAnimation::BulgeAnimation(Ref<Engine::Bulge> target, Action onUpdate)
    : _target(target), _onUpdate(std::move(onUpdate)) {}

void BulgeAnimation::SetFrame(Vec3 value) const {
    if (!_target) {
        return;
    }
    _target->SetAmount(value);
    if (_onUpdate) {
        _onUpdate();
    }
}

Vec3 BulgeAnimation::GetAmount() const {
    return _target ? _target->Amount() : Vec3(0);
}
