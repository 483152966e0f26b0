/*
 * Keeps a single list of bands in placing order, on which undoing, layering and refitting all
 * work. A drag lists its band at once and makes it the current one; Update stretches that band to
 * the pointer, and release counts and attaches it. Each mesh update of the squeezer refits the
 * attached bands. Layers are z offsets, where the smaller number lies on top.
 */
#include "game/bands/band_controller.hpp"

#include "game/bands/sponge_band_animation.hpp"
#include "game/feedback/sound_controller.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/sponge/squeezer.hpp"
#include "framework/core/mono_singleton.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

using namespace Engine;

namespace Gameplay {

BandController::BandController(Core::Controllers::SoundController& soundController,
                               Core::Controllers::VibrationController& vibrationController,
                               Squeezer& squeezer)
    : _soundController(soundController), _vibrationController(vibrationController) {
    squeezer.MeshUpdated.Subscribe(*this, &BandController::UpdateBands);
}

BandController& BandController::Instance() {
    return ExQiv::Core::MonoSingleton<BandController>::Instance();
}

void BandController::Initialize() {
    _bandCount = 0;
    _bandsCutsAmount = 0;
    _previousBands.clear();
    // Another level may have an equal pair that crosses other bands.
    _bandsZOffsets.clear();
}

BandController& BandController::OnStretchModeDown(Vec3 touchPos, Ref<Bulge> bulge,
                                                  const Material& bandMaterial) {
    _currentBand = MakeBand(nullptr);
    _currentBand->Object().SetPosition(touchPos);
    _currentBand->Initialize(touchPos, std::move(bulge), bandMaterial);
    // Listed already, while _bandCount rises only on release, so a drag that is given up leaves
    // the count alone.
    _previousBands.push_back(_currentBand);
    return *this;
}

Ref<Band> BandController::OnStretchModeUp(Vec3 firstPos, Vec3 secondPos, bool isPerfect) {
    // Emptying _currentBand ends the drag, so that Update cannot stretch the band once it is
    // attached.
    const Ref<Band> band = std::exchange(_currentBand, nullptr);
    ++_bandCount;
    if (band) {
        band->Attach(firstPos, secondPos, isPerfect);
    }
    return band;
}

void BandController::OnGiveUp() {
    if (_currentBand) {
        _vibrationController->StopVibration();
        std::erase(_previousBands, _currentBand);
        _currentBand->Object().Destroy();
    }
}

void BandController::InvokeStretchVibrate() {
    _vibrationController->StretchVibrate();
}

void BandController::InvokeSuccessVibrate() {
    _vibrationController->StopVibration();
    _vibrationController->SuccessVibrate();
}

void BandController::PlayBandReleaseSound() {
    _soundController->PlayBandReleaseSound();
}

void BandController::SetOnTop(Band& band) {
    const std::vector<Ref<Band>> crossing = BandsCrossing(band);
    if (!crossing.empty()) {
        // One step below the lowest offset among the crossed bands: over 0 and -530, a step of 530
        // gives -1060. A band that crosses nothing keeps the offset it has.
        band.SetZOffset(std::ranges::min(crossing, {}, &Band::ZOffset)->ZOffset() - _zOffsetStep);
    }
}

void BandController::SetOnTop(Band& band, const NodesPair& pair) {
    const auto known = std::ranges::find(_bandsZOffsets, pair, &std::pair<NodesPair, int>::first);
    if (known != _bandsZOffsets.end()) {
        band.SetZOffset(known->second);
        return;
    }
    SetOnTop(band);
    // Stored after layering, so the final offset is remembered even if nothing was crossed. Later
    // calls reuse it without looking at the crossings again.
    _bandsZOffsets.emplace_back(pair, band.ZOffset());
}

void BandController::CompleteAnimationsWithIntersect(const Band& band) {
    for (const Ref<Band>& other : BandsCrossing(band)) {
        if (other && !other->Attached() && other->SBAnimation()) {
            other->SBAnimation()->Complete();
        }
    }
}

void BandController::UpdateBands() {
    for (const Ref<Band>& band : _previousBands) {
        if (band && band->Attached()) {
            band->UpdateAttachment();
        }
    }
}

Ref<Band> BandController::OnUndo(bool increaseBandsCutsAmount) {
    if (_previousBands.empty()) {
        return nullptr;
    }
    if (increaseBandsCutsAmount) {
        ++_bandsCutsAmount;
    }
    --_bandCount;
    const Ref<Band> band = _previousBands.back();
    _previousBands.pop_back();
    return band;
}

void BandController::OnUndo(Band& band) {
    // Finds the band wherever it is in the order. The count below falls even if the band is not
    // listed, so pass each band once, and only after its release.
    std::erase(_previousBands, Ref<Band>(band));
    --_bandCount;
}

void BandController::CutBand(Band& band) {
    OnUndo(band);
    _soundController->PlayCutSound();
}

int BandController::RemoveNonPerfectBandsInstantly() {
    int removed = 0;
    // Walks a copy, because OnUndo erases from _previousBands and would invalidate the iterators
    // of a loop over the list itself.
    for (const Ref<Band>& band : std::vector(_previousBands)) {
        // The dragged band has not been counted yet.
        if (band && band != _currentBand && !band->IsPerfect()) {
            OnUndo(*band);
            band->Cut();
            ++removed;
        }
    }
    return removed;
}

void BandController::UndoAllBandsInstantly() {
    // Must come before Reset, which empties the list whose size is subtracted: a count of 5 with 3
    // bands listed becomes 2.
    _bandCount -= static_cast<int>(_previousBands.size());
    Reset();
}

void BandController::Reset() {
    for (const Ref<Band>& band : std::exchange(_previousBands, {})) {
        if (band) {
            band->Object().Destroy();
        }
    }
}

void BandController::SetBandsParent(GameObject* parent) {
    for (const Ref<Band>& band : _previousBands) {
        if (band) {
            band->Object().SetParent(parent);
        }
    }
}

Vec3 BandController::LastBandCenter() const {
    // On an empty list size() - 1 wraps round to the largest index, and at() throws
    // std::out_of_range.
    return _previousBands.at(_previousBands.size() - 1)->MidPoint();
}

void BandController::SetZOffsetStep(int step) {
    _zOffsetStep = step;
    UpdateZOffsets();
}

void BandController::Update() {
    const Camera* camera = _currentBand && Input::IsPointerHeld() ? Camera::Main() : nullptr;
    if (!camera) {
        return;
    }
    // A ray that misses the touch area leaves the band stretched as it was.
    if (const auto hit =
            Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), Layers::TouchArea)) {
        _currentBand->Stretch(hit->point);
    }
}

std::vector<Ref<Band>> BandController::BandsCrossing(const Band& band) const {
    std::vector<Ref<Band>> crossing;
    std::ranges::copy_if(_previousBands, std::back_inserter(crossing), [&](const Ref<Band>& other) {
        // The band may be on the list itself; if it counted as crossing, SetOnTop could push it
        // below its own offset at every call.
        return other && other.Get() != &band && other->IsIntersect(band);
    });
    return crossing;
}

void BandController::UpdateZOffsets() {
    int offset = 0;
    for (const Ref<Band>& band : _previousBands) {
        if (band) {
            band->SetZOffset(offset);
        }
        // An empty entry uses up a step too. With 530 the offsets run 0, -530, -1060, so later
        // bands lie on top.
        offset -= _zOffsetStep;
    }
}

} // namespace Gameplay
