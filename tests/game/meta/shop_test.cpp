/*
 * Plays the shop from the menu: buying at random, selecting, watching ads, opening on a prize, and
 * wearing the result in a race and after a restart. Later tests look at resources, checking which
 * figures, render textures, pictures and meshes are held while tabs change, the shop closes or a
 * race runs. The last ones cover the bots' outfits and the refusal of bad item tables. Outfits are
 * read from the figures themselves by WornBy and compared with the shop's own selection, so the
 * two cannot drift apart unnoticed.
 */
#include <set>

#include "content/runner/wardrobe.h"
#include "content/shop/item_table.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_scroller.h"
#include "engine/ui/probe.h"
#include "game/flow/game_controller.h"
#include "game/meta/preview/shop_preview_manager.h"
#include "game/meta/preview/skin_preview.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::ui::CanTap;
using engine::ui::IsShown;
using engine::ui::TextOf;
using testing::ElementsAre;

// How long to wait after a purchase or a finished ad until the shop has settled on its random item
// and takes input again.
constexpr double kWalkSeconds = 3.5;

class Shop : public GameTest {
 protected:
  void Start(int coins, int stage = 2) {
    // The coins must be saved before the launch, which loads them.
    SaveCoins(coins);
    LaunchAt(stage);
  }
  void Open() { TapOn("ShopButton", .5); }
  void Close() { TapOn("ShopScreen/Back", .5); }
  // Drags to the left, which brings on the next page, and waits for the scroller to come to rest.
  void Swipe() {
    Drag({450, 400}, {100, 400});
    RunSeconds(.7);
  }

  static std::vector<std::string> Selection() {
    return {shop().GetSelectedItem(kSkins)->id, shop().GetSelectedItem(kTrails)->id,
            shop().GetSelectedItem(kTags)->id};
  }
  /// The ids of the skin, the trail and the tag that are really on a figure.
  static std::vector<std::string> WornBy(const SceneObject& figure) {
    const SkinReferences& skin =
        *engine::Ref(figure.GetInChildren<SkinReferences>(engine::Inactive::Include));
    // The tag is the print on the figure's last material. It is identified by finding the item
    // whose preview picture is the very same texture, not one that merely looks alike.
    const auto print = skin.GetSkinnedMeshRenderer()->materials.back()->GetTexture("_MainTex");
    const auto tag = std::ranges::find_if(shop().items, [&](const auto& item) {
      return item->previewImage && item->previewImage->texture == print;
    });
    const auto trail = skin.GetCurrentLeftBracelet();
    // A missing trail or an unknown print becomes an empty string, so a figure without a trail
    // reads as skin_dash, "", tag_star.
    return {skin.object().name(), trail ? trail->name() : "", tag == shop().items.end() ? "" : (*tag)->id};
  }
  std::vector<std::string> WornByPlayer() { return WornBy(Find<PlayerController>().player().object()); }
};

TEST_F(Shop, WhatIsBoughtIsWornInTheNextRaceAndAfterARestart) {
  Start(700);
  const auto free = Selection();
  EXPECT_THAT(free, ElementsAre("skin_dash", "trail_breeze", "tag_star"));
  Open();
  for (const char* tab : {"Skins Tab", "Trails Tab", "Tags Tab"}) {
    TapOn(tab);
    EXPECT_EQ(TextOf("RandomUnlock/Price"), "200");
    TapOn("Buy");
    // Input is off while the shop picks the item, so no second tap can interfere.
    EXPECT_FALSE(engine::ui::EventSystem::Current().enabled());
    RunSeconds(kWalkSeconds);
    // Each tab counts its own price: all three start at 200 and ask 400 after one purchase. Three
    // purchases at 200 take the 700 coins down to 100.
    EXPECT_EQ(TextOf("RandomUnlock/Price"), "400");
    EXPECT_EQ(TextOf("Tally"), "2/9");
  }
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(IsShown("Buy"));
  // Three free items and three bought ones make 6.
  EXPECT_EQ(TextOf("Collected/Line"), "6/57");

  const auto bought = Selection();
  for (int i = 0; i < 3; ++i) EXPECT_NE(bought[i], free[i]);
  EXPECT_EQ(WornBy(Find<ShopPreviewManager>().preview()->object()), bought);
  // The preview in the shop changes at once, while the runner keeps the old outfit until the shop
  // is closed and the race begins.
  EXPECT_EQ(WornByPlayer(), free);
  Close();
  StartRace();
  EXPECT_EQ(WornByPlayer(), bought);

  Launch();
  EXPECT_EQ(WornByPlayer(), bought);
  EXPECT_EQ(coins(), 100);
}

TEST_F(Shop, ATapSelectsOnlyWhatIsUnlockedAndStartsNoRace) {
  Start(0);
  shop().UnlockItem("skin_fox", false);
  Open();
  TapOn("skin_robot");
  // Taps the screen away from the items. The ShopButton that can still be tapped at the end shows
  // that this did not start a race.
  Tap({270, 800});
  EXPECT_EQ(Selection()[0], "skin_dash");
  EXPECT_TRUE(IsShown("skin_robot/Locked"));
  TapOn("skin_fox");
  EXPECT_TRUE(IsShown("skin_fox/Selected"));
  EXPECT_TRUE(IsShown("skin_dash/Unlocked"));
  EXPECT_EQ(TextOf("Item/Line"), "FOX");

  Close();
  EXPECT_TRUE(CanTap("ShopButton"));
  EXPECT_EQ(WornByPlayer()[0], "skin_fox");
}

TEST_F(Shop, AFirstPageSellsOutAndItsButtonGoes) {
  // Exactly enough for the page: the price rises by 200 with each purchase, and 200 + 400 + ... +
  // 1600 is 7200. Eight purchases and the free item fill the nine places.
  Start(7200);
  Open();
  for (int i = 0; i < 8; ++i) {
    TapOn("Buy");
    RunSeconds(kWalkSeconds);
  }
  EXPECT_EQ(TextOf("Tally"), "9/9");
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(IsShown("RandomUnlock/Price"));
  EXPECT_TRUE(engine::ui::EventSystem::Current().enabled());
}

TEST_F(Shop, AnAdWinsARareItemOnlyIfItIsWatched) {
  Start(0);
  Open();
  TapOn("Trails Tab");
  Swipe();
  TapOn("Watch");
  TapOn("RewardedCard/Close");
  RunSeconds(kWalkSeconds);
  // The page of rare items starts with none owned, so an ad closed early must leave the tally at
  // 0, even after the time that a pick would take.
  EXPECT_EQ(TextOf("Tally"), "0/6");

  TapOn("Watch");
  // 3.5 seconds for the ad to finish, then the time that the pick takes.
  RunSeconds(3.5 + kWalkSeconds);
  EXPECT_EQ(TextOf("Tally"), "1/6");
  EXPECT_EQ(shop().GetSelectedSubShopItem(kTrails)->TownType, TownType::Rewarded);
  EXPECT_TRUE(CanTap("Watch"));
}

TEST_F(Shop, AWalkThatIsCutShortStillGrantsItsItem) {
  // Pays for exactly two purchases, 200 and then 400, each of which is interrupted in a different
  // way.
  Start(600);
  Open();
  TapOn("Buy");
  RunSeconds(1);
  shop().CloseShop();
  RunSeconds(.5);
  EXPECT_TRUE(engine::ui::EventSystem::Current().enabled());
  // Three free items and the one whose pick was cut off by closing the shop.
  EXPECT_EQ(shop().CountUnlockedItems(), 4);
  EXPECT_EQ(WornByPlayer(), Selection());

  Open();
  TapOn("Buy");
  // Restarts right after paying. The fifth item and the 0 coins show that the purchase was saved
  // as a whole before the pick had played out.
  Launch();
  EXPECT_EQ(shop().CountUnlockedItems(), 5);
  EXPECT_EQ(coins(), 0);
}

TEST_F(Shop, OpensOnAPrizeWhichThenShedsItsLockedLook) {
  Start(0);
  for (const char* id : {"skin_mime", "tag_ghost"}) {
    shop().UnlockItem(id, true);
    shop().OpenShopOnItem(id);
    RunSeconds(.4);
    // Shortly after opening, the prize still looks locked and counts as new. Three seconds later
    // it has its New mark and is no longer counted; tapping it removes the mark.
    EXPECT_FALSE(IsShown(id));
    EXPECT_EQ(shop().GetNbNewItems(), 1);
    RunSeconds(3);
    EXPECT_TRUE(IsShown(std::string(id) + "/New"));
    EXPECT_EQ(shop().GetNbNewItems(), 0);
    TapOn(id);
    EXPECT_FALSE(IsShown(std::string(id) + "/New"));
    Close();
  }
  EXPECT_THAT(WornByPlayer(), ElementsAre("skin_mime", "trail_breeze", "tag_ghost"));
}

TEST_F(Shop, FilmsOnlyTheCellsOnShowAndNothingOnceClosed) {
  // A fixed window size decides how many cells fit on the screen, and the numbers below depend on
  // that.
  host().window = {1920, 1080};
  Start(0);
  const auto filmed = [] { return shop().renderer3D().GetActiveRenderers().size(); };
  EXPECT_TRUE(shop().renderer3D().GetAllRenderers().empty());
  Open();
  // An empty mask means that the main camera draws none of the scene behind the open shop; closing
  // must restore it.
  EXPECT_EQ(engine::Camera::Main()->cullingMask, 0u);
  // One entry for each page, from first to last: the drag at the end of a round brings the next
  // page on before the count is taken again.
  for (const std::size_t cells : {9, 6, 4}) {
    EXPECT_EQ(filmed(), cells);
    Drag({1100, 400}, {800, 400});
    RunSeconds(1);
  }
  Close();
  EXPECT_NE(engine::Camera::Main()->cullingMask, 0u);
  EXPECT_TRUE(shop().renderer3D().GetAllRenderers().empty());
}

TEST_F(Shop, KeepsNoFigureOnceClosedAndShowsTheSameOnesOnTheNextVisit) {
  Start(0);
  // Frames have to be drawn here, because the looks are measured from the pixels of the rendered
  // textures.
  host().drawFrames = true;
  const auto figures = [] {
    std::vector<std::string> names;
    for (const char* studio : {"ShopRenderer", "ShopPreview"}) {
      for (const auto& child : engine::Scenes::FindObject(studio)->Children()) names.push_back(child->name());
    }
    // Sorted, because two visits need to agree on which figures exist, not on the order in which
    // they were built.
    std::ranges::sort(names);
    return names;
  };
  // The figures idle, each at a pace of its own, so two visits agree on what is drawn and in which colours,
  // not on every pixel.
  struct Look {
    int covered = 0;
    glm::dvec3 colour{0};
  };
  const auto lookOf = [](const char* id) {
    Look look;
    for (const engine::Pixel& pixel :
         shop().GetItem(id)->shopItemUi->rawImageToDrawTexture->texture()->bitmap().pixels()) {
      if (pixel.a == 0) continue;
      ++look.covered;
      look.colour += glm::dvec3(pixel.r, pixel.g, pixel.b);
    }
    // Turns the sum into a mean colour. The divisor is at least 1, so a fully transparent picture
    // gives black instead of a division by zero.
    look.colour /= std::max(look.covered, 1);
    return look;
  };
  std::vector<std::string> firstFigures;
  std::vector<Look> firstLooks;
  for (int visit = 0; visit < 2; ++visit) {
    Open();
    RunSeconds(.3);
    EXPECT_EQ(WornBy(Find<ShopPreviewManager>().preview()->object()), Selection());
    const std::vector<Look> looks{lookOf("skin_fox"), lookOf("skin_dash")};
    if (visit == 0) {
      firstFigures = figures();
      firstLooks = looks;
      EXPECT_GT(looks[0].covered, 1000);
    } else {
      EXPECT_EQ(figures(), firstFigures);
      for (std::size_t i = 0; i < looks.size(); ++i) {
        // The covered area may differ by a twentieth: with 2000 pixels on the first visit, the
        // second may have 1900 to 2100.
        EXPECT_NEAR(looks[i].covered, firstLooks[i].covered, firstLooks[i].covered / 20) << i;
        EXPECT_LT(glm::distance(looks[i].colour, firstLooks[i].colour), 4) << i;
      }
    }
    Close();
    RunFrames(2);
    // Only the two studios' cameras may remain once the shop has been closed for two frames.
    EXPECT_THAT(figures(), ElementsAre("ShopPreview - Renderer Camera", "ShopRenderer - Renderer Camera"));
    EXPECT_FALSE(Find<ShopPreviewManager>().preview());
  }
}

TEST_F(Shop, LetsATabThatIsLeftGoOfItsFiguresAndTexturesAndShowsTheSameOnesOnComingBack) {
  Start(0);
  host().drawFrames = true;
  const auto cellFigures = [] {
    std::vector<std::string> names;
    for (const auto& child : engine::Scenes::FindObject("ShopRenderer")->Children())
      names.push_back(child->name());
    std::ranges::sort(names);
    return names;
  };
  const auto pictureOf = [](const char* id) {
    return shop().GetItem(id)->shopItemUi->rawImageToDrawTexture->texture();
  };
  Open();
  RunSeconds(.3);
  const std::vector<std::string> skins = cellFigures();
  // The studio's camera is among the children, so more than 9 names means at least nine figures.
  ASSERT_GT(skins.size(), 9u);
  // A copy of the pixels, taken now because the texture itself must be gone after the change of
  // tab.
  const engine::Bitmap fox = pictureOf("skin_fox")->bitmap();
  // Weak pointers to the cells' render textures: the list can tell when they are freed without
  // keeping them alive.
  std::vector<std::weak_ptr<engine::Texture>> lent;
  for (const auto& item : shop().items) {
    const auto& image = item->shopItemUi ? item->shopItemUi->rawImageToDrawTexture : nullptr;
    if (item->categoryName == kSkins && image && image->texture()) lent.push_back(image->texture());
  }
  ASSERT_GT(lent.size(), 9u);

  for (const char* tab : {"Trails Tab", "Tags Tab"}) {
    TapOn(tab, .3);
    EXPECT_THAT(cellFigures(), ElementsAre("ShopRenderer - Renderer Camera")) << tab;
    EXPECT_TRUE(shop().renderer3D().GetAllRenderers().empty()) << tab;
    // Not even the pool keeps them for the next borrower.
    EXPECT_TRUE(std::ranges::all_of(lent, &std::weak_ptr<engine::Texture>::expired)) << tab;
  }

  // The figures come back as the opening built them, and the large preview went on showing its own.
  TapOn("Skins Tab", .3);
  EXPECT_EQ(cellFigures(), skins);
  EXPECT_EQ(WornBy(Find<ShopPreviewManager>().preview()->object()), Selection());
  const engine::Bitmap again = pictureOf("skin_fox")->bitmap();
  ASSERT_EQ(again.size(), fox.size());
  const auto covered = [](const engine::Bitmap& bitmap) {
    return std::ranges::count_if(bitmap.pixels(), [](const engine::Pixel& pixel) { return pixel.a != 0; });
  };
  EXPECT_GT(covered(fox), 1000);
  EXPECT_NEAR(covered(again), covered(fox), covered(fox) / 20);
}

TEST_F(Shop, LetsATabThatIsLeftGoOfItsPicturesButThoseWornAndSendsThemAgainOnComingBack) {
  Start(0);
  host().drawFrames = true;
  const auto picturesOf = [](std::string_view category) {
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    for (const auto& item : shop().items) {
      if (item->categoryName == category) pictures.push_back(item->previewImage->texture);
    }
    return pictures;
  };
  const auto onCard = [](const std::vector<std::shared_ptr<engine::Texture>>& pictures) {
    // Prepare returns false when there is nothing left to send, so this counts the pictures
    // already on the card. Asking also sends any that were missing, which is why a shortfall ends
    // the test.
    return std::ranges::count_if(pictures, [](const auto& picture) { return !picture->Prepare(); });
  };
  Open();
  TapOn("Trails Tab", .5);
  // Two swipes bring all three pages into view, so that every picture of the tab has been needed
  // once.
  Swipe();
  Swipe();
  const auto trails = picturesOf(kTrails);
  ASSERT_EQ(onCard(trails), std::ssize(trails));
  const auto worn = shop().GetSelectedItem(kTags)->previewImage->texture;
  TapOn("Tags Tab", .5);
  Swipe();
  Swipe();
  const auto tags = picturesOf(kTags);
  ASSERT_EQ(onCard(tags), std::ssize(tags));
  // The first trail's picture is on its tab's button too, so it stays.
  for (const auto& picture : trails) {
    // LetGo returns true only if there was something to release. False therefore proves that
    // leaving the tab had already released the picture.
    EXPECT_EQ(picture->LetGo(), picture == trails.front()) << picture->name;
  }
  TapOn("Skins Tab", .5);
  // The large preview wears the chosen tag, and the figures of the cells and the menu wear a few more.
  EXPECT_TRUE(worn->LetGo());
  // The worn tag was released by the line above and counts as gone here; up to three others may
  // still be in use by figures.
  EXPECT_GE(std::ranges::count(tags, false, &engine::Texture::LetGo), std::ssize(tags) - 3);

  TapOn("Trails Tab", .5);
  int shown = 0;
  for (const auto& item : shop().items) {
    if (item->categoryName != kTrails || !item->shopItemUi->isVisibleonUI()) continue;
    ++shown;
    EXPECT_FALSE(item->previewImage->texture->Prepare()) << item->id << " was not sent again";
  }
  // Makes sure that the loop has really looked at a page of cells and did not skip everything.
  EXPECT_GE(shown, 4);
}

TEST_F(Shop, HasThePicturesThatItOpensWithSentToTheCardWhileTheMenuIsUp) {
  // Built while nothing was drawn, so that nothing was painted either.
  Start(0);
  host().drawFrames = true;
  RunSeconds(1.5);
  const SceneObject& screen = shop().shopViewCanvas->object();
  ASSERT_FALSE(screen.activeInHierarchy());
  for (const auto& image : screen.GetAllInChildren<engine::ui::Image>()) {
    if (const auto& sprite = image->sprite()) {
      EXPECT_FALSE(sprite->texture->Prepare()) << sprite->texture->name << " on " << image->object().name();
    }
  }
}

// What is on the card is told by preparing, which has nothing to do then, and by letting go, which has
// nothing to let go once it went.
TEST_F(Shop, LetsTheFiguresThatNobodyWearsGoAsARaceBeginsAndPreparesThemAgainFromItsFinish) {
  Start(0);
  host().drawFrames = true;
  RunSeconds(1.5);
  // A skin's texture and its mesh are loaded under the same id and are checked in pairs from here
  // on.
  const auto face = [](std::string_view id) { return engine::Resources::Load<engine::Texture>(id); };
  const auto body = [](std::string_view id) { return engine::Resources::Load<engine::Mesh>(id); };
  const auto allPrepared = [&] {
    for (std::string_view id : content::SkinIds()) {
      // Inside a lambda, a failed ASSERT leaves only the lambda; the test itself goes on.
      ASSERT_TRUE(face(id) && body(id)) << id;
      EXPECT_FALSE(face(id)->Prepare()) << id;
      EXPECT_FALSE(body(id)->Prepare()) << id;
    }
  };
  allPrepared();

  StartRace();
  RunSeconds(1);
  std::set<std::string> worn;
  for (const auto& runner : Find<PlayerController>().runners()) worn.insert(WornBy(runner->object()).front());
  ASSERT_THAT(worn, testing::Contains("skin_dash"));
  // Some skin must be unworn, or the branch for released ones would never be tested.
  ASSERT_LT(worn.size(), content::SkinIds().size());
  for (std::string_view id : content::SkinIds()) {
    if (worn.contains(std::string(id))) {
      EXPECT_FALSE(face(id)->Prepare()) << id << " is worn, so it stays";
      EXPECT_FALSE(body(id)->Prepare()) << id;
    } else {
      EXPECT_FALSE(face(id)->LetGo()) << id << " went as the race began";
      EXPECT_FALSE(body(id)->LetGo()) << id;
    }
  }

  // Before the menu is back, whose first frame dresses the next course's bots.
  Finish(11);
  RunSeconds(0.5);
  ASSERT_TRUE(GameController::Instance()->IsFinished());
  allPrepared();
  Tap(kOpenSky);
  RunSeconds(1.5);
  ASSERT_TRUE(GameController::Instance()->IsInMenu());
  allPrepared();
}

TEST_F(Shop, BotsDressUpAsTheStagesRise) {
  const auto dressedUp = [this](int stage) {
    Start(0, stage);
    const auto& runners = Find<PlayerController>().runners();
    // Counts the bots whose outfit differs from the plain one. The first runner is skipped,
    // because it is the player.
    return std::count_if(runners.begin() + 1, runners.end(), [](const auto& bot) {
      return WornBy(bot->object()) != std::vector<std::string>{"skin_dash", "", "tag_star"};
    });
  };
  EXPECT_EQ(dressedUp(1), 0);
  // A random outfit may happen to be the plain one.
  EXPECT_EQ(std::max({dressedUp(3), dressedUp(3), dressedUp(3)}), 2);
  EXPECT_THAT(dressedUp(20), testing::AllOf(testing::Ge(6), testing::Le(9)));
}

TEST_F(Shop, ABadItemTableIsRefusedWithItsReason) {
  // Pairs a list of skins with a word that its error message must contain, so a table refused for
  // some other reason fails the test.
  for (auto [entries, reason] :
       {std::pair{R"({"id": "tag_star", "town": "Default"})", "wardrobe"},
        {R"({"id": "skin_fox", "town": "Paris"})", "the free one"},
        {R"({"id": "skin_fox", "town": "Default"}, {"id": "skin_fox", "town": "Rio"})", "twice"},
        {R"({"id": "skin_fox", "town": "Default"})", "every town"},
        {R"({"id": "skin_fox", "town": "Default"}, {"id": "skin_bee", "town": "Rio"},
               {"id": "skin_dino", "town": "Rio"})",
         "no room"}}) {
    // Doubled braces come out of the formatter as single ones, so the entries end up in an object
    // of the form {"Skins": [...]}.
    const auto table = engine::DataValue::Parse(fmt::format(R"({{"Skins": [{}]}})", entries), "items.json");
    EXPECT_THAT([&] { content::ReadShopItems(table); },
                testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace game
