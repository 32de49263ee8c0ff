#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Services/MoreGames/MoreGameAnimationType.h"
#include "Services/MoreGames/TavoMoreGameDelegate.h"

// The game's side of the more-games page: opens it, refreshes its icons, reads its icon and
// button paths (all through MoreGamesJNI), and holds who hears its events. Nothing in the game
// sets the delegate or the callbacks.
class TavoMoreGameManager {
public:
    // The one manager, made on first use and never deleted.
    static TavoMoreGameManager* getInstance();

    // Opens the page with that animation and the parameters (none: null).
    void show(MoreGameAnimationType type, const std::map<std::string, std::string>* params);
    // Starts the page's icon download anew (the Java side's init).
    void refresh();
    std::vector<std::string> getIconsPath();
    std::string getDefaultAppIconPath();
    std::string getSmallButtonImagePath();
    std::string getButtonImagePath();
    std::string getFirstAppIconPath();

    // Hears the page's events after the callbacks; null by default.
    TavoMoreGameDelegate* delegate = nullptr;
    // The icons have arrived; the page has opened; the page has closed. Empty by default.
    std::function<void()> downloadImagesFinishedCallback;
    std::function<void()> moreGameDidAppearCallback;
    std::function<void()> moreGameDidDisappearCallback;

private:
    TavoMoreGameManager() = default;

    static TavoMoreGameManager* m_pInstance;
};
