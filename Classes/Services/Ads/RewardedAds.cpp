/*
 * Creates the rewarded video's single wrapper when it is first requested.
 */
#include "Services/Ads/RewardedAds.h"

RewardedAds* RewardedAds::m_pInstance = nullptr;

RewardedAds* RewardedAds::getInstance() {
    if (!m_pInstance) m_pInstance = new RewardedAds();
    return m_pInstance;
}
