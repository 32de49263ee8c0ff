/*
 * Creates the native banner's single callback holder when it is first requested.
 */
#include "Services/Ads/TavoNativeAds.h"

TavoNativeAds* TavoNativeAds::m_pInstance = nullptr;

TavoNativeAds* TavoNativeAds::getInstance() {
    if (!m_pInstance) m_pInstance = new TavoNativeAds();
    return m_pInstance;
}
