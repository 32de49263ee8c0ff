#pragma once

#include <functional>

// What the game uses to ask the player for a runtime permission (writing the album): it assigns
// the result callback, sends the request, and the Java side's answer comes back later, on the
// engine's thread, as one call of the callback per answer.
class RuntimePermissionManager {
public:
    // Called with the request code and whether the player granted the permission. Empty at first;
    // assigned directly by whoever asks, and kept after it has run.
    std::function<void(int requestCode, bool granted)> permissionResultCallback;

    // The one manager, made on first use and never deleted.
    static RuntimePermissionManager* getInstance();

    // Asks the Java side for the permissions of `permissionMask` (a 64-bit mask on the Java side),
    // passing the code and the mask on unchanged. No answer comes without the Java side.
    void requestRuntimePermissions(int requestCode, long permissionMask);

private:
    RuntimePermissionManager() = default;
};
