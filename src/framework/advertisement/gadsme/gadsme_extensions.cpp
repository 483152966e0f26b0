/*
 * Keeps an ad object's identifier inside the name of its placement's object, and limits the
 * skippable flag to audio formats.
 */
#include "framework/advertisement/gadsme/gadsme_extensions.hpp"

#include <regex>

namespace ExQiv::Advertisement::Gadsme::GadsmeExtensions {
namespace {

using Services::AdPlacement;
using Kind = Services::PlacementFormat::Kind;

// An opening bracket, anything but a closing one, then the closing one. Empty brackets match too,
// so they can be filled in later.
constexpr const char* IdentifierNamingPattern = R"(\[[^\]]*\])";

bool IsAudio(const AdPlacement& placement) {
    return placement.Format().kind == Kind::Audio || placement.Format().kind == Kind::AudioBanner;
}

} // namespace

void SetIdentifierToName(AdPlacement& placement, const std::string& identifier) {
    const std::regex pattern(IdentifierNamingPattern);
    const std::string& name = placement.Object().Name();
    const std::string bracketed = "[" + identifier + "]";
    // With the identifier "b2", both "Board [a1]" and "Board" become "Board [b2]": existing
    // brackets are replaced, and missing ones are appended after a space.
    placement.Object().SetName(std::regex_search(name, pattern) ? std::regex_replace(name, pattern, bracketed)
                                                                : name + " " + bracketed);
}

std::string GetIdentifierFromName(const AdPlacement& placement) {
    std::smatch match;
    std::regex_search(placement.Object().Name(), match, std::regex(IdentifierNamingPattern));
    // A failed search gives an empty string here, which passes through the clean-up unchanged.
    std::string identifier = match.str();
    std::erase_if(identifier, [](char c) { return c == '[' || c == ']' || c == '\''; });
    return identifier;
}

bool IsSkippable(const AdPlacement& placement) {
    return IsAudio(placement) && placement.isSkippable;
}

void SetSkippable(AdPlacement& placement, bool value) {
    if (IsAudio(placement)) {
        placement.isSkippable = value;
    }
}

const char* GetAdType(const Services::PlacementFormat& format) {
    // The order must follow the Kind enum, whose value is the index. A value past the end makes
    // at() throw.
    return std::array{"banner", "video", "audio", "audio_banner"}.at(static_cast<std::size_t>(format.kind));
}

} // namespace ExQiv::Advertisement::Gadsme::GadsmeExtensions
