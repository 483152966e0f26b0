#pragma once

/// An app in the background may be ended without a word. So a pause notes the unfinished level, a return
/// deletes the note, and a note that is still there at a level's start is reported as a level that was left.
namespace Gameplay::LevelCloseEventSender {

void SaveData();
void TryDeleteData();
void TrySend();

} // namespace Gameplay::LevelCloseEventSender
