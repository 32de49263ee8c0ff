#include "Services/System/TavoInternalLibManager.h"

#include <cstdio>
#include <ctime>

#include "App/Utils.h"
#include "Services/MoreGames/MoreGameAnimationType.h"
#include "Services/MoreGames/MoreGamesJNI.h"
#include "Services/News/NoticeBlipJNI.h"
#include "Services/System/SystemFunctionJNI.h"
#include "engine/base/WallClock.h"
#include "engine/render/Image.h"

namespace {

// "2024-01-03 02:05:09": the local time of day, as the album's pictures are named.
std::string localTimeText() {
    const auto seconds = static_cast<std::time_t>(engine::WallClock::now().seconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[100];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

TavoInternalLibManager* TavoInternalLibManager::getInstance() {
    static TavoInternalLibManager* instance = new TavoInternalLibManager();
    return instance;
}

void TavoInternalLibManager::popAlertDialog(const char* message) { SystemFunctionJNI::getInstance()->popAlertDialog(message); }

bool TavoInternalLibManager::checkNetworkAvailable() { return SystemFunctionJNI::getInstance()->checkNetworkAvailable(); }

bool TavoInternalLibManager::isTablet() { return SystemFunctionJNI::getInstance()->isTabletAvailable(); }

void TavoInternalLibManager::saveToAlbum(engine::Image* image, const std::function<void(bool)>& done,
                                         const std::string& folder) {
    const std::string folderPath = getSDCardPath() + "/" + folder;
    createDirectory(folderPath.c_str());
    const std::string name = localTimeText();
    std::printf("%s\n", name.c_str());
    const std::string filePath = folderPath + "/" + name + ".jpg";
    const bool saved = image && image->saveToFile(filePath, true);
    if (done) done(saved);
    // The gallery is only told of a file that is there.
    if (saved) refreshDCIM(filePath);
}

void TavoInternalLibManager::rateUs() { SystemFunctionJNI::getInstance()->rateUs(); }

void TavoInternalLibManager::sendEmail(const char* subject, const char* message) {
    SystemFunctionJNI::getInstance()->sendEmail(subject, message);
}

void TavoInternalLibManager::sendEmailAndFilePic(const char* subject, const char* message, const char* filePath) {
    SystemFunctionJNI::getInstance()->sendEmailAndFilePic(subject, message, filePath);
}

void TavoInternalLibManager::endSession() { SystemFunctionJNI::getInstance()->endSession(); }

bool TavoInternalLibManager::hasRated() { return SystemFunctionJNI::getInstance()->hasRated(); }

void TavoInternalLibManager::showMoreGames() {
    MoreGamesJNI::getInstance()->show(static_cast<int>(MoreGameAnimationType::Default), nullptr);
}

void TavoInternalLibManager::doNoticeBurst() { NoticeBlipJNI::getInstance()->doNoticeBurstAlways(); }

void TavoInternalLibManager::refreshDCIM(const std::string& filePath) { SystemFunctionJNI::getInstance()->refreshDCIM(filePath); }

std::string TavoInternalLibManager::getSDCardPath() { return SystemFunctionJNI::getInstance()->getSdCardPath(); }

void TavoInternalLibManager::makeToast(const char* text) { SystemFunctionJNI::getInstance()->makeToast(text); }

int TavoInternalLibManager::listAssetFiles(const std::string& path) {
    return SystemFunctionJNI::getInstance()->listAssetFiles(path);
}

float TavoInternalLibManager::densityScale() { return SystemFunctionJNI::getInstance()->densityScale(); }

bool TavoInternalLibManager::createDirectory(const char* path) { return Utils::createDirectory(path ? path : ""); }
