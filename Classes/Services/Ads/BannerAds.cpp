/*
 * Creates the one banner wrapper the first time it is asked for.
 */
#include "Services/Ads/BannerAds.h"

BannerAds* BannerAds::m_pInstance = nullptr;

BannerAds* BannerAds::getInstance() {
    if (!m_pInstance) m_pInstance = new BannerAds();
    return m_pInstance;
}
