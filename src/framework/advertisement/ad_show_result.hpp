#pragma once

namespace ExQiv::Advertisement {

/// How the last show of a full-screen ad went. A video that was closed early is still `Successful`.
enum class AdShowResult { None, Successful, Failed, NotLoaded };

} // namespace ExQiv::Advertisement
