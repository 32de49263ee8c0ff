#include "Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "RoadPlayer.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator keeps its own books; its header is not shipped with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::optional<RoadError> Soak::play(const std::vector<RoadStep>& steps, const std::string& roadFile, int rounds) {
    for (int round = 1; round <= rounds && !_player.getQuit(); ++round) {
        if (std::optional<RoadError> failure = _player.play(steps, roadFile)) return failure;
        // What the allocator keeps spare after freeing is no memory the round left behind.
        returnSpareMemory();
        _figures.push_back({round, engine::TextureCache::getInstance()->size(), engine::Ref::getLiveCount(),
                            residentKibibytes(), allocatedKibibytes()});
    }
    return std::nullopt;
}

long Soak::residentKibibytes() {
    // The second figure of statm: the pages resident now.
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return -1;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

void Soak::returnSpareMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

long Soak::allocatedKibibytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

std::string Soak::describe(const RoundFigures& figures) {
    return "round " + std::to_string(figures.round) + ": " + std::to_string(figures.textures) + " pictures, " +
           std::to_string(figures.liveObjects) + " objects, " + std::to_string(figures.allocatedKibibytes) +
           " KiB allocated, " + std::to_string(figures.residentKibibytes) + " KiB resident";
}
