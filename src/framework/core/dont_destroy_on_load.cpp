/*
 * On waking, keeps its object across scene loads, detaching it from its parent first if asked.
 */
#include "framework/core/dont_destroy_on_load.hpp"

namespace ExQiv::Core {

void DontDestroyOnLoad::Awake() {
    if (_detachFromParent) {
        Object().SetParent(nullptr);
    }
    Object().KeepAcrossScenes();
    Remove();
    if (_onMoved) {
        _onMoved();
    }
}

} // namespace ExQiv::Core
