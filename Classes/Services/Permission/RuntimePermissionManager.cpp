/*
 * Passes each request on to RuntimePermission; the answer comes back through
 * permissionResultCallback, which the Java bridge reads from this same instance.
 */
#include "Services/Permission/RuntimePermissionManager.h"

#include "Services/Permission/RuntimePermission.h"

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    static RuntimePermissionManager* instance = new RuntimePermissionManager();
    return instance;
}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long permissionMask) {
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, permissionMask);
}
