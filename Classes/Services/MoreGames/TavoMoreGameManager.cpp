/*
 * Forwards the game's more-games requests to MoreGamesJNI and keeps no result of its own, so every
 * path getter asks Java again. When the bridge isn't set up, the getters give empty values and the
 * other calls do nothing but log.
 */
#include "Services/MoreGames/TavoMoreGameManager.h"

#include "Services/MoreGames/MoreGamesJNI.h"

TavoMoreGameManager* TavoMoreGameManager::m_pInstance = nullptr;

TavoMoreGameManager* TavoMoreGameManager::getInstance() {
    if (!m_pInstance) m_pInstance = new TavoMoreGameManager();
    return m_pInstance;
}

void TavoMoreGameManager::show(MoreGameAnimationType type, const std::map<std::string, std::string>* params) {
    MoreGamesJNI::getInstance()->show(static_cast<int>(type), params);
}

// Runs the Java init; the Java refreshIcons is reached through MoreGamesJNI::refresh instead.
void TavoMoreGameManager::refresh() { MoreGamesJNI::getInstance()->initMoreGame(); }

std::vector<std::string> TavoMoreGameManager::getIconsPath() { return MoreGamesJNI::getInstance()->getIconsPath(); }

std::string TavoMoreGameManager::getDefaultAppIconPath() { return MoreGamesJNI::getInstance()->getDefaultAppIconPath(); }

std::string TavoMoreGameManager::getSmallButtonImagePath() {
    return MoreGamesJNI::getInstance()->getSmallButtonImagePath();
}

std::string TavoMoreGameManager::getButtonImagePath() { return MoreGamesJNI::getInstance()->getButtonImagePath(); }

std::string TavoMoreGameManager::getFirstAppIconPath() { return MoreGamesJNI::getInstance()->getFirstAppIconPath(); }
