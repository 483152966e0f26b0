#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Each dialog lies over all screens of the current scene, and destroys itself when it is answered.
namespace Services::Local {

struct ConsentPurpose {
    std::string id;
    std::string term;
    bool isAllowed = false;
};

/// Asks for a yes or a no, and shows the `current` answer if there is one.
void ShowConsentDialog(std::optional<bool> current, std::function<void(bool isGiven)> onAnswered);

/// A switch for each purpose. Closed without saving, it hands the purposes back as they were.
void ShowChoicesDialog(const std::vector<ConsentPurpose>& purposes,
                       std::function<void(const std::vector<ConsentPurpose>&)> onClosed);

} // namespace Services::Local
