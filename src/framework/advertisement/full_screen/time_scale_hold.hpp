#pragma once

namespace ExQiv::Advertisement {

/// Lives for as long as a full-screen ad is shown. Shows may overlap and end in any order: when the last
/// hold goes, the time scale is again what it was before the first.
class TimeScaleHold final {
public:
    explicit TimeScaleHold(bool stopTime);
    TimeScaleHold(const TimeScaleHold&) = delete;
    TimeScaleHold& operator=(const TimeScaleHold&) = delete;
    ~TimeScaleHold();
};

} // namespace ExQiv::Advertisement
