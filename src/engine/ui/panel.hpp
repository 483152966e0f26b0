#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace Engine {

class PanelManager;

struct PanelOptions {
    /// Opening a panel closes the others of its group; one without a group stands alone.
    std::string group;
};

/// A screen, or a part of one, that is open while its object is active. It starts closed.
class Panel : public Component {
public:
    explicit Panel(PanelManager& manager, PanelOptions options = {});

    bool IsOpen() const { return Object().IsActive(); }
    /// On a panel that is open already it runs `OnOpen` again, which refreshes it.
    void Open();
    void Close();

    Event<> Opened;
    Event<> Closed;

protected:
    PanelManager& Manager() const { return *_manager; }

    /// Once: when the manager starts, or before the first opening if that comes sooner.
    virtual void OnInit() {}
    virtual void OnOpen() {}

private:
    friend class PanelManager;

    void Awake() final;
    void InitializeOnce();

    Ref<PanelManager> _manager;
    PanelOptions _options;
    bool _initialized = false;
};

} // namespace Engine
