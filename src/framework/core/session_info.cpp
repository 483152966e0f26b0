/*
 * Answers from the saved application data.
 */
#include "framework/core/session_info.hpp"

#include "framework/core/application_data_block.hpp"
#include "framework/core/thread_safe_time.hpp"

namespace ExQiv::Core::SessionInfo {

using IO::DataBlocks::ApplicationDataBlock;

int SessionNumber() {
    return ApplicationDataBlock::Get().sessionNumber;
}

bool IsFirstSession() {
    return SessionNumber() == 1;
}

// `SessionTracker` moves the unsaved seconds into `playTime` and resets them, so the sum counts
// none twice.
float TotalPlayTime() {
    return ApplicationDataBlock::Get().playTime + ThreadSafeTime::UnscaledTimeFromLastFocus();
}

} // namespace ExQiv::Core::SessionInfo
