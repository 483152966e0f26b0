#pragma once

#include "game/bands/band.hpp"
#include "game/level/nodes_pair.hpp"
#include "engine/scene/component.hpp"

#include <vector>

class Squeezer;

namespace Gameplay::Core::Controllers {
class SoundController;
class VibrationController;
} // namespace Gameplay::Core::Controllers

namespace Gameplay {

/// Keeps the level's bands in placing order: makes them, lets the dragged one follow the finger and the
/// placed ones the sponge, layers those that cross, and takes them away again.
class BandController final : public Engine::Component {
public:
    BandController(Core::Controllers::SoundController& soundController,
                   Core::Controllers::VibrationController& vibrationController, Squeezer& squeezer);

    static BandController& Instance();

    /// Zeroes both counters and forgets the bands and their layers without destroying them.
    void Initialize();

    /// Starts a band at `touchPos`; it is the dragged band, and the last placed one.
    BandController& OnStretchModeDown(Vec3 touchPos, Ref<Engine::Bulge> bulge,
                                      const Engine::Material& bandMaterial);
    /// Counts a band, and fixes the dragged one, if any, between the two points.
    Ref<Band> OnStretchModeUp(Vec3 firstPos, Vec3 secondPos, bool isPerfect);
    /// Destroys the dragged band.
    void OnGiveUp();

    void InvokeStretchVibrate();
    void InvokeSuccessVibrate();
    void PlayBandReleaseSound();

    /// Lays `band` over every band that it crosses.
    void SetOnTop(Band& band);
    /// The same, but a pair keeps the layer that it was given the first time.
    void SetOnTop(Band& band, const NodesPair& pair);
    /// Ends the attach animations of the bands that `band` crosses, so that it can measure a still sponge.
    void CompleteAnimationsWithIntersect(const Band& band);
    /// Fits the attached bands to the sponge.
    void UpdateBands();

    /// Unlists the last band and hands it over, or nothing when there is none.
    Ref<Band> OnUndo(bool increaseBandsCutsAmount);
    /// Unlists `band`.
    void OnUndo(Band& band);
    /// Unlists `band` with the sound of a cut.
    void CutBand(Band& band);
    /// Destroys the released bands that did not snap, and returns their number.
    int RemoveNonPerfectBandsInstantly();
    void UndoAllBandsInstantly();
    /// Destroys every band and leaves the counters alone.
    void Reset();

    /// Null is the top of the scene.
    void SetBandsParent(GameObject* parent);

    const std::vector<Ref<Band>>& PreviousBands() const { return _previousBands; }
    bool IsAnyBandsLeft() const { return !_previousBands.empty(); }
    /// Throws when there is no band.
    Vec3 LastBandCenter() const;

    /// Bands released in this level.
    int BandCount() const { return _bandCount; }
    void SetBandCount(int count) { _bandCount = count; }
    /// Bands that the player took back in this level.
    int BandsCutsAmount() const { return _bandsCutsAmount; }
    void SetBandsCutsAmount(int amount) { _bandsCutsAmount = amount; }

    int ZOffsetStep() const { return _zOffsetStep; }
    /// Also layers all bands anew, in placing order.
    void SetZOffsetStep(int step);

private:
    void Update() override;

    std::vector<Ref<Band>> BandsCrossing(const Band& band) const;
    void UpdateZOffsets();

    Ref<Core::Controllers::SoundController> _soundController;
    Ref<Core::Controllers::VibrationController> _vibrationController;
    Ref<Band> _currentBand;
    std::vector<Ref<Band>> _previousBands;
    std::vector<std::pair<NodesPair, int>> _bandsZOffsets;
    int _bandCount = 0;
    int _bandsCutsAmount = 0;
    int _zOffsetStep = 530;
};

} // namespace Gameplay
