#pragma once

#include "services/local/local_settings.hpp"

namespace Launch {

enum class RunKind {
    /// A person plays in real time, so no frame ever waits for a service.
    Interactive,
    /// A script steps the app: services answer on fixed frames, and no browser is ever opened.
    Stepped,
};

/// Gives the running app its outside services. Called before the first scene loads.
void ChooseServices(const Services::Local::LocalSettings& settings, RunKind run);

} // namespace Launch
