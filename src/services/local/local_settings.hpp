#pragma once

#include "engine/core/math.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace Services::Local {

enum class AdsAnswer { Fill, NoFill, DisplayError, SdkError };
enum class InferenceAnswer { Show, Skip, Default, Error };

/// How the local services answer: the data folder's `services.json`.
struct LocalSettings {
    std::string remoteConfigUrl;
    /// Without one, attribution never answers.
    std::optional<std::string> mediaSource = "organic";
    AdsAnswer ads = AdsAnswer::Fill;
    InferenceAnswer inference = InferenceAnswer::Show;
    /// For `AppSettings::safeAreaInsets`.
    Vec4 safeArea{0};

    /// The defaults when there is no file; a `FatalError` for a malformed one. It needs no running app.
    static LocalSettings Load(const std::filesystem::path& dataFolder);
};

} // namespace Services::Local
