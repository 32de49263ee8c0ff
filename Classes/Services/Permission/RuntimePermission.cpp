/*
 * Hands permission requests to RuntimePermissionJNI and returns at once with no result; the answer
 * arrives through RuntimePermissionManager's callback.
 */
#include "Services/Permission/RuntimePermission.h"

#include "Services/Permission/RuntimePermissionJNI.h"

RuntimePermission* RuntimePermission::m_pInstance = nullptr;

RuntimePermission* RuntimePermission::getInstance() {
    if (!m_pInstance) m_pInstance = new RuntimePermission();
    return m_pInstance;
}

void RuntimePermission::requestRuntimePermissions(int requestCode, long permissionMask) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, permissionMask);
}
