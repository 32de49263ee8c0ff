/*
 * Creates the one interstitial wrapper the first time it is asked for.
 */
#include "Services/Ads/InterstitialAds.h"

InterstitialAds* InterstitialAds::m_pInstance = nullptr;

InterstitialAds* InterstitialAds::getInstance() {
    if (!m_pInstance) m_pInstance = new InterstitialAds();
    return m_pInstance;
}
