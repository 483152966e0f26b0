/*
 * Keeps the level's open node pairs and a list of placements, and moves pairs between them as
 * bands come and go. Placing a band takes the best fitting pair out of _unusedNodes and records
 * its error; undoing or dropping the band puts the pair back. A pair lies in the list twice, once
 * from either end, so both entries must be added and removed together.
 */
#include "game/modes/node_controller.hpp"

#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "engine/core/store.hpp"

using Gameplay::Node;
using namespace ExQiv::Parameterization;

namespace {

struct Events {
    Event<Node> onTwoNodesSettled;
};

float DistanceFromLine(Vec3 point, const Node& node) {
    // The line has no ends, so a point beyond a node but in line with the pair costs nothing.
    return glm::distance(
        point, Extensions::GetClosestPointOnInfiniteLine(point, node.localPosition, node.twinPosition));
}

} // namespace

Event<Node>& NodeController::OnTwoNodesSettled() {
    return Engine::Static<Events>().onTwoNodesSettled;
}

void NodeController::Initialize(const Level::Parameters& levelParameters) {
    Reset();
    for (const Gameplay::NodesPair& pair : levelParameters.nodesPairs) {
        Open(pair.First());
    }
    _nodeCount = static_cast<int>(_unusedNodes.size());
}

void NodeController::Reset() {
    OnGiveup();
    _unusedNodes.clear();
    _placements.clear();
    _errorOfRemovedBands = 0;
    _nodeCount = 0;
    _isErrorZero = false;
}

void NodeController::OnStretchModeDown(Vec3 touchPos) {
    _firstPosition = touchPos;
    // Only a first guess from one point; CalculateError replaces it once both ends are known.
    _firstNode = FindMostPossibleNode(touchPos);
}

void NodeController::OnStretchModeUp(Vec3 secondPosition) {
    // CalculateError needs an open pair. Without one an empty placement is still recorded, so that
    // OnUndo finds an entry for this band too.
    _placements.push_back(_unusedNodes.empty() ? Placement() : CalculateError(secondPosition));
    _isErrorZero = _placements.back().snapped;
    if (_placements.back().firstNode) {
        OnTwoNodesSettled().Raise(*_secondNode);
    }
}

void NodeController::OnStretchModeUp(const Node& node) {
    _secondNode = node;
    OnTwoNodesSettled().Raise(node);
}

void NodeController::OnGiveup() {
    _firstNode.reset();
    _secondNode.reset();
}

void NodeController::OnUndo() {
    if (_placements.empty()) {
        return;
    }
    if (const std::optional<Node>& node = _placements.back().firstNode) {
        Open(node->TwinNode());
    }
    _placements.pop_back();
}

void NodeController::AddNonPerfectNodesToNodes() {
    for (const Placement& placement : _placements) {
        if (!placement.snapped && placement.firstNode) {
            Open(*placement.firstNode);
            // Kept apart because the placement is erased below. With four nodes, a removed error
            // of 0.4 still adds 0.1 to the average after a perfect retry.
            _errorOfRemovedBands += placement.error;
        }
    }
    std::erase_if(_placements, [](const Placement& placement) { return !placement.snapped; });
}

float NodeController::GetAverageError() const {
    float sum = _errorOfRemovedBands;
    for (const Placement& placement : _placements) {
        sum += placement.error;
    }
    return _nodeCount > 0 ? sum / static_cast<float>(_nodeCount) : 0;
}

std::optional<Node> NodeController::FindNode(Vec3 point, const std::function<float(Node)>& distance) const {
    // Both entries of a pair share a line, so this settles the pair but not the end; the
    // comparison below picks that.
    const auto best = std::ranges::min_element(_unusedNodes, {}, distance);
    if (best == _unusedNodes.end()) {
        return std::nullopt;
    }
    const bool isNearer =
        glm::distance(point, best->localPosition) < glm::distance(point, best->twinPosition);
    return isNearer ? *best : best->TwinNode();
}

std::optional<Node> NodeController::FindMostPossibleNode(Vec3 point) const {
    return FindNode(point, [&](const Node& node) { return DistanceFromLine(point, node); });
}

NodeController::Placement NodeController::CalculateError(Vec3 secondPosition) {
    const auto errorOn = [&](const Node& node) {
        return DistanceFromLine(_firstPosition, node) + DistanceFromLine(secondPosition, node);
    };
    const float snapThreshold = Configs::Read(ConfigsNames::TotalSnapThreshold, &ConfigValue::AsFloat);
    _secondNode = FindNode(secondPosition, errorOn);
    _firstNode = _secondNode->TwinNode();
    // Both nodes were copied out of the list above, so they outlive this.
    std::erase_if(_unusedNodes, [&](const Node& node) { return node == _firstNode || node == _secondNode; });

    const float error = errorOn(*_secondNode);
    // With a threshold of 0.5, end errors of 0.2 and 0.2 snap and count as 0, while 0.3 and 0.3
    // stay 0.6.
    const bool snapped = snapThreshold > error;
    return {_firstNode, snapped ? 0 : error, snapped};
}

void NodeController::Open(const Node& node) {
    _unusedNodes.push_back(node);
    _unusedNodes.push_back(node.TwinNode());
}
