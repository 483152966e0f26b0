#pragma once

#include "game/level/level.hpp"

#include <optional>
#include <vector>

/// Matches the player's bands with the level's node pairs, and keeps how far off each one was.
class NodeController final : public Engine::Component {
public:
    /// Raised with a band's end node as soon as that is known.
    static Event<Gameplay::Node>& OnTwoNodesSettled();

    /// Opens all of the level's pairs.
    void Initialize(const Level::Parameters& levelParameters);
    void Reset();

    void OnStretchModeDown(Vec3 touchPos);
    /// Gives the band the open pair that it fits best.
    void OnStretchModeUp(Vec3 secondPosition);
    /// For a band that is set up on its pair; nothing is measured.
    void OnStretchModeUp(const Gameplay::Node& node);
    void OnGiveup();

    /// Takes the last band's error back, and opens its pair again.
    void OnUndo();
    /// Opens the pairs of the bands that did not snap. Their errors still count.
    void AddNonPerfectNodesToNodes();

    /// The sum of the errors, divided by the number of the level's nodes.
    float GetAverageError() const;
    /// Whether the last band snapped.
    bool IsErrorZero() const { return _isErrorZero; }

    /// Both nodes of every open pair.
    const std::vector<Gameplay::Node>& UnusedNodes() const { return _unusedNodes; }

    /// The two nodes of the band that is being placed.
    const std::optional<Gameplay::Node>& FirstNode() const { return _firstNode; }
    const std::optional<Gameplay::Node>& SecondNode() const { return _secondNode; }
    void SetFirstNode(const Gameplay::Node& node) { _firstNode = node; }

private:
    struct Placement {
        /// Empty when no pair was left for the band.
        std::optional<Gameplay::Node> firstNode;
        float error = 0;
        bool snapped = false;
    };

    /// Of the open pair whose line has the smallest `distance`, the node that lies nearer to `point`.
    std::optional<Gameplay::Node> FindNode(Vec3 point,
                                           const std::function<float(Gameplay::Node)>& distance) const;
    std::optional<Gameplay::Node> FindMostPossibleNode(Vec3 point) const;
    Placement CalculateError(Vec3 secondPosition);
    void Open(const Gameplay::Node& node);

    std::optional<Gameplay::Node> _firstNode;
    std::optional<Gameplay::Node> _secondNode;
    std::vector<Gameplay::Node> _unusedNodes;
    /// One for each band on the sponge, in placing order.
    std::vector<Placement> _placements;
    float _errorOfRemovedBands = 0;
    int _nodeCount = 0;
    bool _isErrorZero = false;
    Vec3 _firstPosition{0};
};
