#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "RoadParser.h"
#include "RoadStep.h"

class RoadPlayer;

// Plays one road again and again in the same process, as a player who makes treat after treat
// would, and takes after each round what it may have left behind: the pictures the texture cache
// holds, the engine objects alive, the memory allocated and the process's resident memory. A road
// for it ends where it began (the soak's road goes from the home screen back to it).
class Soak {
public:
    // What the game holds after a round.
    struct RoundFigures {
        int round = 0;
        std::size_t textures = 0;
        std::size_t liveObjects = 0;
        long residentKibibytes = 0;
        long allocatedKibibytes = 0;
    };

    explicit Soak(RoadPlayer& player) : _player(player) {}

    // Plays the steps `rounds` times and takes the figures after each round, once the allocator has
    // given back to the system the memory it kept spare. Stops at the first step that fails,
    // returning its error, or after the round during which the game quit.
    std::optional<RoadError> play(const std::vector<RoadStep>& steps, const std::string& roadFile, int rounds);
    // The figures of the rounds played, in order.
    const std::vector<RoundFigures>& getFigures() const { return _figures; }

    // The resident memory of this process now, in KiB; -1 where it cannot be read.
    static long residentKibibytes();
    // The memory the process's allocations hold now (the game's, the driver's and the Java VM's own
    // native blocks), in KiB: what is resident less what the allocator keeps spare.
    static long allocatedKibibytes();
    // One line of a round's figures:
    // "round 3: 19 pictures, 113 objects, 46602 KiB allocated, 199312 KiB resident".
    static std::string describe(const RoundFigures& figures);

private:
    static void returnSpareMemory();

    RoadPlayer& _player;
    std::vector<RoundFigures> _figures;
};
