// The soak bot (see SoakBot.h).
#include "app/SoakBot.h"

#include <iostream>

#include "app/ScriptDriver.h"
#include "app/TableInvariants.h"
#include "app/UiNames.h"
#include "app/YearWatch.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/core/CardType.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/SellMoreCardPanel.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck {

namespace {

// Where the bot puts cards down on the bare table, inside the region.
constexpr float kLeft = -3.6f, kRight = 3.6f, kBottom = -1.9f, kTop = 1.2f;
// How often the bot leaves for the start screen: per move in the year, per
// look at the year's end settling, per sale in the selling phase.
constexpr float kLeaveInYear = 0.01f;
constexpr float kLeaveAtYearEnd = 0.05f;
constexpr float kLeaveWhileSelling = 0.4f;
// A continued year's clock may have run one frame (at x1) before it is read.
constexpr float kContinuedTimeSlack = 0.05f;

Card* HeldCard() {
    if (!CardLifeLogic::Ins)
        return nullptr;
    for (Card* c : CardLifeLogic::Ins->cardsList)
        if (c->isMoving)
            return c;
    return nullptr;
}

}  // namespace

SoakBot::SoakBot(ScriptDriver& driver, uint64_t seed)
    : driver_(driver), random_(seed ^ 0x5eedb07ull) {
    driver_.afterFrame = [this](std::string& why) {
        if (!driver_.OnTable())
            return true;
        // The return button saves at the start of its frame, before anything
        // else moves: the table of the frame before is the one it leaves.
        if (SettingPanel::Ins && SettingPanel::Ins->IsShowing())
            leftTable_ = SnapshotTable();
        why = CheckTableInvariants();
        return why.empty();
    };
}

void SoakBot::Note(const std::string& move) {
    constexpr size_t kKept = 16;
    recent_.push_back("frame " + std::to_string(driver_.GetEngine().clock.FrameCount()) + ": " +
                      move);
    if (recent_.size() > kKept)
        recent_.pop_front();
}

std::string SoakBot::Describe(Card* card) {
    if (!card)
        return "nothing";
    ember::Vec3 p = card->Position();
    return "card " + std::to_string(card->Id()) + " (uid " +
           std::to_string(driver_.Uids().Of(card)) + ") at " + std::to_string(p.x) + "," +
           std::to_string(p.y);
}

bool SoakBot::Spacing(std::string& error) {
    // A press needs a pause of real time after the last release on a card.
    return driver_.RunFrames(ScriptDriver::kPressSpacingFrames + random_.Range(0, 20), error);
}

bool SoakBot::StartGame(std::string& error) {
    if (!driver_.Click("LoginPanel.newGameBtn", error))
        return false;
    if (!driver_.RunFrames(5, error))
        return false;
    // The speed button shows the speed a click gives: at x1 it offers x2. A new
    // game begins with the starting pack, opened with a tap.
    return driver_.ClickIfShown("GameUIMgr.oneSpeedBtn", error) &&
           driver_.ClickIfShown("StackSceneMgr.startCardFactory", error);
}

Card* SoakBot::RandomMovableCard(bool forSale, bool sellAnything) {
    std::vector<Card*> pick;
    for (Card* c : CardLifeLogic::Ins->cardsList) {
        if (c->IsDestroyed() || !c->ActiveInHierarchy() || c->isMoving ||
            CardDrag::IsDisableMove(c))
            continue;
        // The bot keeps its people and, but for the selling phase, their food, so
        // games last into the later years.
        // In the selling phase anything sellable goes, cards worth nothing too.
        if (forSale && (c->groupCard || !c->cfg || c->cfg->SellGold < (sellAnything ? 0 : 1) ||
                        c->cfg->cardType == CardType::Person ||
                        (!sellAnything && c->cfg->cardType == CardType::Food)))
            continue;
        pick.push_back(c);
    }
    if (pick.empty())
        return nullptr;
    return pick[random_.Range(0, static_cast<int>(pick.size()))];
}

Card* SoakBot::FightTarget(Card* held) {
    if (!held || !CardLogic::IsGroup(held, CardType::Person))
        return nullptr;
    const bool lone = held->childCardsList.empty();
    std::vector<Card*> prey;
    for (Card* c : CardLifeLogic::Ins->cardsList) {
        if (c->IsDestroyed() || !c->cfg || c->isMoving || c->groupCard)
            continue;
        const CardType t = c->cfg->cardType;
        if (t == CardType::Monster || (lone && t == CardType::Animal && c->childCardsList.empty() &&
                                       c->doingAction != CardAction::AnimalHitByPerson))
            prey.push_back(c);
    }
    if (prey.empty())
        return nullptr;
    return prey[random_.Range(0, static_cast<int>(prey.size()))];
}

bool SoakBot::TryStackMove(std::string& error) {
    Card* c = RandomMovableCard(false);
    if (!c)
        return driver_.RunFrames(30, error);
    const ember::Vec2 from = driver_.WorldToScreen(c->Position());
    const std::string pressed = Describe(c);
    if (!driver_.Press(from, error))
        return false;
    Card* held = HeldCard();
    Card* target = nullptr;
    ember::Vec3 to{random_.Range(kLeft, kRight), random_.Range(kBottom, kTop), 0};
    bool onStack = false;
    if (held) {
        std::vector<Card*> targets;
        if (CardDrag::Ins)
            for (auto& r : CardDrag::Ins->willStackRootCardList)
                if (Card* t = r.Get())
                    targets.push_back(t);
        if (!targets.empty() && random_.Value01() < 0.85f) {
            target = targets[random_.Range(0, static_cast<int>(targets.size()))];
            to = target->Position();
            onStack = true;
        }
        // Persons go hunting now and then, and into the line of a monster.
        if (Card* prey = FightTarget(held); prey && random_.Value01() < 0.5f) {
            target = prey;
            to = prey->Position();
            onStack = false;
            ++stats_.fights;
        }
    }
    const ember::Vec2 dest = driver_.WorldToScreen({to.x, to.y, 0});
    for (int i = 1; i <= 5; ++i)
        if (!driver_.DragTo(from + (dest - from) * (i / 5.0f), error))
            return false;
    Note("press " + pressed + ", holding " + Describe(held) + ", drop " +
         (onStack  ? "on the stack of " + Describe(target)
          : target ? "into a fight with " + Describe(target)
                   : "at " + std::to_string(to.x) + "," + std::to_string(to.y)));
    if (!driver_.Release(error))
        return false;
    ++(onStack ? stats_.stacks : stats_.loose);
    return true;
}

bool SoakBot::TrySell(std::string& error, bool sellAnything) {
    Card* c = RandomMovableCard(true, sellAnything);
    ember::Node* sell = FindUiElement("GameUIMgr.sellBtn");
    if (!c || !sell || !sell->ActiveInHierarchy())
        return driver_.RunFrames(10, error);
    Note("sell " + Describe(c));
    if (!driver_.Drop(driver_.WorldToScreen(c->Position()), driver_.ElementScreenCenter(*sell),
                      error))
        return false;
    ++stats_.sells;
    return true;
}

bool SoakBot::TryBuyBag(std::string& error) {
    Card* box = CardLifeLogic::Ins->goldBoxCard.Get();
    GameUIMgr* hud = GameUIMgr::Ins;
    if (!box || box->groupCard || CardDrag::IsDisableMove(box) || !hud)
        return driver_.RunFrames(10, error);
    std::vector<CardBagItem*> open;
    for (CardBagItem* b : hud->cardBagItems)
        if (b && b->isOpened && b->ActiveInHierarchy())
            open.push_back(b);
    if (open.empty())
        return driver_.RunFrames(10, error);
    CardBagItem* bag = open[random_.Range(0, static_cast<int>(open.size()))];
    Note("gold box on bag " + std::to_string(bag->cardBagId));
    if (!driver_.Drop(driver_.WorldToScreen(box->Position()), driver_.ElementScreenCenter(*bag),
                      error))
        return false;
    ++stats_.purchases;
    return true;
}

bool SoakBot::SellForLimit(std::string& error) {
    // The year waits until the table is within the card limit.
    if (!TrySell(error, true))
        return false;
    return Spacing(error);
}

bool SoakBot::LeaveAndContinue(std::string& error) {
    const bool settling =
        PanelShown("EatFoodPanel") || PanelShown("NewYearPanel") || PanelShown("GameOverPanel");
    // While the year's end settles its shade covers the settings button: the
    // key is the only way to try.
    const bool byKey = settling || random_.Value01() < 0.5f;
    Note(std::string(settling ? "try to leave while the year's end settles" : "leave the table") +
         (byKey ? " (Esc)" : " (the settings button)"));
    if (byKey) {
        driver_.GetEngine().input.KeyDown(ember::InputRouter::KeyEscape);
        if (!driver_.RunFrames(1, error))
            return false;
    } else if (!driver_.Click("GameUIMgr.settingBtnTrans", error)) {
        return false;
    }
    const bool open = SettingPanel::Ins && SettingPanel::Ins->IsShowing();
    if (settling) {
        if (open) {
            error = "the settings opened while the year's end settles itself";
            return false;
        }
        ++stats_.refused;
        return true;
    }
    if (!open) {
        // The year may have ended in the very frame of the key or the click: its meal
        // rightly shuts the settings it finds open, and the try counts as refused.
        GameUIMgr* hud = GameUIMgr::Ins;
        if (hud && hud->IsYearEndSettling()) {
            Note("the year's end began in the same frame and kept the settings shut");
            ++stats_.refused;
            return true;
        }
        error = "the settings did not open during the year";
        return false;
    }
    if (!driver_.Click("SettingPanel.returnBtn", error))
        return false;
    const TableSnapshot left = leftTable_;
    // A while on the start screen: a timer of the game that left would fire here.
    if (!driver_.RunFrames(random_.Range(1, 240), error))
        return false;
    if (driver_.OnTable() || !PanelShown("LoginPanel")) {
        error = "the settings' return did not lead to the start screen";
        return false;
    }
    // Hidden with the HUD is not enough: a year-end panel left open goes on
    // acting on the next game.
    GameUIMgr* hud = GameUIMgr::Ins;
    if (hud && (hud->IsYearEndSettling() || hud->sellMoreCardPanel->root->ActiveSelf() ||
                (YearMeal::Ins && YearMeal::Ins->isSellingCards))) {
        error = "a year-end panel of the game that was left is still open on the start screen";
        return false;
    }
    Note("continue");
    if (!driver_.Click("LoginPanel.continueBtn", error))
        return false;
    // A game left in the last instant of its year comes back to that instant and
    // may reach the year's end in the frames of the continue click: its meal then
    // has eaten, and only the year (or the next) still has to match.
    const TableSnapshot back = SnapshotTable();
    const bool yearEndedSince =
        GameTimerMgr::Ins && GameUIMgr::Ins && GameUIMgr::Ins->IsYearEndSettling() &&
        left.yearTime >= GameTimerMgr::Ins->OneYearSeconds - kContinuedTimeSlack;
    if (yearEndedSince) {
        if (back.year != left.year && back.year != left.year + 1) {
            error = CompareTables(left, back, kContinuedTimeSlack);
            return false;
        }
    } else if (error = CompareTables(left, back, kContinuedTimeSlack); !error.empty()) {
        return false;
    }
    if (left.selling && !PanelShown("SellMoreCardPanel")) {
        error = "the game was left in its selling phase but continued without it";
        return false;
    }
    ++stats_.leaves;
    stats_.leavesSelling += left.selling ? 1 : 0;
    // A game left before its starting pack was opened shows the pack again.
    return driver_.ClickIfShown("StackSceneMgr.startCardFactory", error) && Spacing(error);
}

bool SoakBot::Step(std::string& error) {
    if (PanelShown("GameOverPanel")) {
        if (random_.Value01() < kLeaveAtYearEnd * 4)
            return LeaveAndContinue(error);
        if (!driver_.Click("GameOverPanel.returnBtn", error) || !driver_.RunFrames(5, error))
            return false;
        ++stats_.games;
        return StartGame(error);
    }
    if (!driver_.OnTable())
        return StartGame(error);
    // The desktop's advert (with the host on) plays its five seconds over
    // everything: the player waits for it.
    if (PanelShown("RewardAdScreen"))
        return driver_.RunFrames(15, error);
    if (PanelShown("SellMoreCardPanel")) {
        if (random_.Value01() < kLeaveWhileSelling)
            return LeaveAndContinue(error);
        return SellForLimit(error);
    }
    // The platform's panels: the store and the gate are closed, the break offer is
    // taken or refused at random (both answer at once with the host off).
    if (PanelShown("StorePanel"))
        return driver_.Click("StorePanel.closeBtn", error) && Spacing(error);
    if (PanelShown("GameSdkPanel"))
        return driver_.Click("GameSdkPanel.closeBtn", error) && Spacing(error);
    if (PanelShown("TimeToRestPanel")) {
        const bool take = random_.Value01() < 0.5f;
        Note(take ? "take the break offer" : "refuse the break offer");
        return driver_.Click(take ? "TimeToRestPanel.confirmBtn" : "TimeToRestPanel.closeBtn",
                             error) &&
               driver_.RunFrames(15, error);
    }
    if (PanelShown("EatFoodPanel") || PanelShown("NewYearPanel")) {
        if (random_.Value01() < kLeaveAtYearEnd)
            return LeaveAndContinue(error);
        return driver_.RunFrames(15, error);
    }
    // A bought bag lying on the table is opened with a tap.
    ember::Node* bag = FindUiElement("CardFactoryLogic.bags[0]");
    if (bag && random_.Value01() < 0.3f) {
        // Bags may lie over each other: the tap goes to whichever is on top.
        Note("tap the opened bag");
        return driver_.Press(driver_.ElementScreenCenter(*bag), error) && driver_.Release(error) &&
               Spacing(error);
    }
    // Every year starts at x1; the bot plays at x2.
    ember::Node* faster = FindUiElement("GameUIMgr.oneSpeedBtn");
    if (faster && faster->ActiveInHierarchy() && GameTimerMgr::Ins && !GameTimerMgr::Ins->isPause) {
        Note("speed x2");
        if (!driver_.Click("GameUIMgr.oneSpeedBtn", error))
            return false;
    }
    if (random_.Value01() < kLeaveInYear)
        return LeaveAndContinue(error);
    const float roll = random_.Value01();
    bool ok = roll < 0.6f   ? TryStackMove(error)
              : roll < 0.7f ? TrySell(error, false)
              : roll < 0.8f ? TryBuyBag(error)
                            : driver_.RunFrames(random_.Range(30, 300), error);
    return ok && Spacing(error);
}

bool SoakBot::Play(int years, std::string& error) {
    ember::Engine& engine = driver_.GetEngine();
    if (!StartGame(error))
        return false;
    YearWatch watch(engine.clock.FrameCount());
    while (stats_.years < years) {
        if (!Step(error))
            return false;
        stats_.years += watch.Look(engine.clock.FrameCount());
        if (watch.Stuck(engine.clock.FrameCount())) {
            error = "no year has ended for " +
                    std::to_string(watch.Since(engine.clock.FrameCount())) +
                    " frames (the game is stuck)";
            return false;
        }
    }
    return true;
}

int RunSoak(int years, uint64_t seed, ember::Engine& engine, Game& game,
            ember::Platform& platform) {
    ember::Log::SetQuiet(true);  // the game's own errors are counted, not printed
    ScriptDriver driver(engine, game, platform, std::cout);
    SoakBot bot(driver, seed);
    std::string error;
    const bool ok = bot.Play(years, error);
    const SoakStats& s = bot.Stats();
    const std::string summary =
        std::to_string(s.years) + " years in " + std::to_string(s.games) + " games, " +
        std::to_string(engine.clock.FrameCount()) + " frames; " + std::to_string(s.stacks) +
        " stack drops, " + std::to_string(s.loose) + " loose drops, " + std::to_string(s.sells) +
        " sells, " + std::to_string(s.purchases) + " bag drops, " + std::to_string(s.fights) +
        " drops into fights, " + std::to_string(s.leaves) + " leaves and continues (" +
        std::to_string(s.leavesSelling) + " while selling, " + std::to_string(s.refused) +
        " refused while the year's end settled); " + std::to_string(ember::Log::Errors().size()) +
        " errors logged";
    if (!ok) {
        std::cerr << "soak: FAILED with --seed " << seed << " at frame "
                  << engine.clock.FrameCount() << ": " << error << "\n"
                  << "soak: " << summary << "\n"
                  << "soak: the bot's last moves:\n";
        for (const std::string& m : bot.RecentMoves())
            std::cerr << "  " << m << "\n";
        // The state at the failure, for a closer look.
        std::cout << driver.Dump() << "\n";
        return 1;
    }
    std::cout << "soak: every invariant held, --seed " << seed << ": " << summary << "\n";
    // The errors the game logged while the bot played, so a count above 0 says what it was.
    const std::vector<std::string> errors = ember::Log::Errors();
    const size_t kShown = 10;
    for (size_t i = 0; i < errors.size() && i < kShown; ++i)
        std::cerr << "soak: logged: " << errors[i] << "\n";
    if (errors.size() > kShown)
        std::cerr << "soak: and " << errors.size() - kShown << " more\n";
    return 0;
}

}  // namespace emberdeck
