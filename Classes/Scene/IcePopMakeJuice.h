#pragma once

#include <string>

#include "Scene/BaseScene.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class ComponentMove;
class FingerGuideSprite;
class IcePopDrinkMachine;
class IcePopJuiceMachine;

// The third step of the ice pop: each chosen fruit becomes a cup of juice. Two bowls slide onto
// the table; a tapped bowl goes to its machine. A blended fruit is dragged onto the blender,
// poured in, and the player switches the blender on; its juice fills the cup. A drink fruit (1, 3
// or 8) goes to the dispenser, whose button fills the cup at once. When both cups are done, next
// comes out. The fruits come from AppManager; the step keeps nothing for the later ones.
class IcePopMakeJuice : public BaseScene {
public:
    // The table, the two bowls and the text hint; busy until the table is up (1.1 s).
    bool init() override;
    // Every touch takes the drag hint and the pulsing switch hints away; the scene claims none.
    bool dispatchTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // True for the fruits that go to the dispenser: "fruit1.png", "fruit3.png" and "fruit8.png".
    static bool isDrinkFlavor(const std::string& fruitPicture);

    // A bowl of fruit `flavor` (its tag), added to the scene at z 12, that is tapped to go to its
    // machine and, for a blended fruit, dragged onto the blender.
    engine::Node* createFlavor(int flavor);
    // A tapped bowl of a blended fruit: it moves to the drop point, the blender comes in and the
    // drag hint shows.
    void showJuiceFlavor(engine::Node* bowl);
    // A tapped bowl of a drink fruit: the bowls leave, the dispenser comes in and the cup under it.
    void showDrinkFlavor(engine::Node* bowl);
    // The blender, made the first time off the left edge, ready for fruit `flavor`.
    void setupJuiceMachine(int flavor);
    // The dispenser, made the first time off the left edge.
    void setupDrinkMachine(int flavor);
    // The cup, made the first time, empty, with `juicePicture` as its juice, off the right edge.
    void setupJuiceContainer(const std::string& juicePicture);
    // A bowl dropped on the blender: the lid opens, the bowl tips the fruit in and leaves, the cup
    // comes under the blender and the switch is unlocked.
    void endMoveJuiceFlavor(ComponentMove* move, engine::Node* bowl);

protected:
    // The blender has blended fruit `flavor`: its juice pours into the cup.
    void pourJuice(int flavor);
    // The dispenser's button: it fills the cup, unless the scene is busy.
    void fillDrink();
    // A cup is full: the step celebrates; then the next bowl comes forward, or next comes out.
    void juiceDone(engine::ParticleSystem* pouring, bool fromDispenser);
    // A pulsing finger on a switch, named so that a touch takes it away.
    void addSwitchHint(const engine::Vec2& position, const std::string& name);
    // The cup's juice picture, which rises inside the cup.
    engine::Sprite* cupJuice() const;
    // A burst of `plistFile` pouring into the cup, its particles made from fruit `flavor`'s picture.
    engine::ParticleSystem* addPouring(const std::string& plistFile, int flavor, const engine::Vec2& position);

    IcePopJuiceMachine* _juiceMachine = nullptr;
    engine::Node* _juiceContainer = nullptr;
    IcePopDrinkMachine* _drinkMachine = nullptr;
    // The drag hint from the bowl to the blender; none when not shown.
    FingerGuideSprite* _fingerGuide = nullptr;
    engine::Node* _flavorBowl1 = nullptr;
    engine::Node* _flavorBowl2 = nullptr;
    // The bowl being made into juice.
    engine::Node* _currentBowl = nullptr;
    // "text_bowl.png"; none once it has gone.
    engine::Sprite* _bowlHint = nullptr;
};
