#pragma once

#include "player/random_builder.h"

namespace hamletry {

/// A random player who tries to break the game: every tool, button, key, stick and finger, edits faster than the queue,
/// the grid's edges and top, and saving, loading and scene changes in between.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed);

    /// Throws a `std::runtime_error` at an error line, an error piece, a load that does not end, or a town that does
    /// not survive saving and loading.
    void Play(int inputs);

private:
    void MakeOneInput();
    bool CanBuild() const;
    bool HasGround() const;
    void Build();
    void FloodTheQueue();
    void PressAWidget();
    void PressAt(Vec2 point);
    void Drag();
    void TapAKey();
    void UseTheGamepad();
    void ChangeScene();
    void WaitForLoading();
    void Inspect();
    Vec2 RandomPoint();

    Player& player;
    RandomStream dice;
    Int3 low, high;  ///< The corner of the grid that it builds in.
    RandomBuilder builder;
};

}  // namespace hamletry
