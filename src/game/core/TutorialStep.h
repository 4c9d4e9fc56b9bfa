// The eleven steps of the scripted first game, numbered as the record of the
// player's progress counts them; the member's name is also the step's name in
// the analytics events.
#pragma once

namespace emberdeck {

enum class TutorialStep {
    GetFood1 = 1,         // a person gathers food
    GetMat2 = 2,          // a person gathers materials and makes a tool
    GoldAndCardBag3 = 3,  // selling for gold, buying and opening a card bag
    MonsterDoor4 = 4,     // a monster door releases a monster
    ReviveLife5 = 5,      // reviving a dead person through the ad gate
    MagicTool6 = 6,       // combining materials into a magic tool
    LearnMagic7 = 7,      // a person learns magic
    MagicIdea8 = 8,       // using an idea from the idea panel
    KillMonster9 = 9,     // fighting a monster
    BossComing10 = 10,    // the boss arrives
    Finish11 = 11,        // the end
};

inline constexpr int kTutorialStepCount = 11;

inline constexpr int StepNumber(TutorialStep s) {
    return static_cast<int>(s);
}

// The step of a number, clamped into 1..11.
inline constexpr TutorialStep StepOfNumber(int n) {
    return static_cast<TutorialStep>(n < 1 ? 1 : n > kTutorialStepCount ? kTutorialStepCount : n);
}

inline const char* StepName(TutorialStep s) {
    switch (s) {
        case TutorialStep::GetFood1:
            return "GetFood1";
        case TutorialStep::GetMat2:
            return "GetMat2";
        case TutorialStep::GoldAndCardBag3:
            return "GoldAndCardBag3";
        case TutorialStep::MonsterDoor4:
            return "MonsterDoor4";
        case TutorialStep::ReviveLife5:
            return "ReviveLife5";
        case TutorialStep::MagicTool6:
            return "MagicTool6";
        case TutorialStep::LearnMagic7:
            return "LearnMagic7";
        case TutorialStep::MagicIdea8:
            return "MagicIdea8";
        case TutorialStep::KillMonster9:
            return "KillMonster9";
        case TutorialStep::BossComing10:
            return "BossComing10";
        case TutorialStep::Finish11:
            return "Finish11";
    }
    return "GetFood1";
}

}  // namespace emberdeck
