/*
 * Creates the one cross-promotion wrapper the first time it is asked for.
 */
#include "Services/Ads/CrosspromoAds.h"

CrosspromoAds* CrosspromoAds::m_pInstance = nullptr;

CrosspromoAds* CrosspromoAds::getInstance() {
    if (!m_pInstance) m_pInstance = new CrosspromoAds();
    return m_pInstance;
}
