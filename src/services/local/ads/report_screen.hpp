#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Services::Local {

struct ReportSection {
    std::string heading;
    /// Each a name and its value.
    std::vector<std::pair<std::string, std::string>> rows;
};

using Report = std::vector<ReportSection>;

/// Shows a report to a developer until it is closed or another is shown. It is written anew in every frame.
void ShowReport(std::string title, std::function<Report()> write);

} // namespace Services::Local
