#pragma once

// Passes the game's permission requests on to the Java bridge.
class RuntimePermission {
public:
    // The one instance, made on first use and never deleted.
    static RuntimePermission* getInstance();

    // Sends the request to RuntimePermissionJNI unchanged.
    void requestRuntimePermissions(int requestCode, long permissionMask);

private:
    RuntimePermission() = default;

    static RuntimePermission* m_pInstance;
};
