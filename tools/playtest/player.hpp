#pragma once

#include "playtest/finger.hpp"
#include "game/level/nodes_pair.hpp"

class Band;

namespace Playtest {

/// Plays levels as a person would who knows the answers. It reads the game's state, and acts by finger.
class Player final {
public:
    Player(Session& session, Finger& finger) : _session(session), _finger(finger) {}

    /// Runs until a level takes input, tapping through what is in the way.
    void Settle();

    /// Settle, play the level to that result, and settle again.
    void Win();
    void Lose();

    /// Settle and make the level's moves, without waiting for what comes of them.
    void MakeWinningMoves();
    void MakeLosingMoves();

    /// Swipes across `band` and no other.
    void Cut(const Band& band);

    /// Whether a level would take a touch in the middle of the screen now.
    static bool IsLevelOpen();

private:
    /// Tells whether the level was won.
    bool Play(void (Player::*makeMoves)());
    /// Settles between two moves, since a dialog may open at any time. False once the level is decided.
    bool IsMyTurn();
    void TapThroughDialog();
    void UndoWhile(bool (*isMistaken)());
    void PlaceBand(Vec2 from, Vec2 to);
    void CutFirst(NodeType preferred);

    Session& _session;
    Finger& _finger;
};

} // namespace Playtest
