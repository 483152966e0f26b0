#pragma once

#include "engine/core/type_name.hpp"
#include "engine/ui/panel.hpp"

#include <stdexcept>
#include <vector>

namespace Engine {

/// Knows the panels of a scene by their classes, so that they can open each other.
class PanelManager final : public Component {
public:
    /// Initialises every panel.
    void OnLevelStart();

    /// The first panel that is a `T`; throws when there is none.
    template <class T>
    T& Get() const {
        for (const Ref<Panel>& panel : _panels) {
            if (T* match = dynamic_cast<T*>(panel.Get())) {
                return *match;
            }
        }
        throw std::logic_error("There is no panel " + FullTypeName(typeid(T)) + ".");
    }

    template <class T>
    void Open() const {
        Get<T>().Open();
    }

private:
    friend class Panel;

    void Register(Panel& panel);
    void CloseRivalsOf(const Panel& panel) const;

    std::vector<Ref<Panel>> _panels;
};

} // namespace Engine
