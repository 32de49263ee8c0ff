#pragma once

// How the more-games page opens, a code passed unchanged to the Java side.
enum class MoreGameAnimationType : int {
    // What the home screen's more-games button asks for.
    Default = 1,
};
