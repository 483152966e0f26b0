/*
 * Shows an audio ad's prop by its config and by whether the ad is playing; new details and play
 * changes both recompute it through IsPropActive.
 */
#include "framework/advertisement/gadsme/gadsme_audio_ad.hpp"

#include "framework/advertisement/gadsme/gadsme_extensions.hpp"

namespace ExQiv::Advertisement::Gadsme {

bool GadsmeAudioAd::IsPropActive() const {
    return Config().propActive && (Config().isPropActiveInCalm || _isPlaying);
}

void GadsmeAudioAd::SetPlaying(bool isPlaying) {
    // Stored first, because IsPropActive reads it on the next line.
    _isPlaying = isPlaying;
    Prop().Object().SetActive(IsPropActive());
}

void GadsmeAudioAd::UpdateProportion() {
    Object().SetLocalScale({Size(), Size(), 1});
}

void GadsmeAudioAd::SetDetailsState() {
    GadsmeExtensions::SetSkippable(Placement(), Config().placementSkippability);
    Prop().Object().SetActive(IsPropActive());
}

} // namespace ExQiv::Advertisement::Gadsme
