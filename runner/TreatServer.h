#pragma once

#include <optional>
#include <string>

#include "Scene/EatScene.h"

// Serves a treat on the eating screen without playing its flow, for roads that try the eating
// screen alone: builds the finished treat from the game's pictures into the sprites a decoration
// step captures, hands them to AppManager with index 1 for the choices a decoration step starts
// with (wallpaper, stick, straw), and pushes the eating screen over the running scene with a
// 0.5 s fade.
class TreatServer {
public:
    TreatServer() = delete;

    // The treat a road names: "icepop", "icecream" or "slushy"; none for any other word.
    static std::optional<EatScene::FoodType> foodTypeFor(const std::string& word);
    // The words foodTypeFor knows, for help and errors: "icepop|icecream|slushy".
    static const char* words();

    // Serves the treat; an empty string when the eating screen was pushed, else what went wrong
    // (no running scene, a picture that could not be made). The pictures follow the choices
    // AppManager holds (mould and fruits, cookie and cream, cup and lid).
    static std::string serve(EatScene::FoodType type);
};
