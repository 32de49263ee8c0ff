/*
 * Creates the rectangle ad's single wrapper when it is first requested.
 */
#include "Services/Ads/RectAds.h"

RectAds* RectAds::m_pInstance = nullptr;

RectAds* RectAds::getInstance() {
    if (!m_pInstance) m_pInstance = new RectAds();
    return m_pInstance;
}
