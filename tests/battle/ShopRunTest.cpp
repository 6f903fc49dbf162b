#include <gtest/gtest.h>

#include "support/BattleTestKit.h"
#include "data/clock/TimeManager.h"
#include "screens/dialog/DialogManager.h"
#include "services/Services.h"
#include "services/fake/FakeStore.h"
#include "shell/store/IAPManager.h"
#include "support/ui/UiDriver.h"

namespace {

// The shop of the real main scene, through the store as the title scene starts it.
class ShopRunTest : public BattleTest {
 protected:
  ShopRunTest() : ui(eng) {
    shop = std::make_shared<services::FakeStore>();
    services::Services::Install(std::static_pointer_cast<services::StoreService>(shop));
  }
  // The app starts: "Main" loads from the stored record, the store manager kept from the title
  // starts the store.
  void StartRun() {
    StartMain();
    engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
    ASSERT_TRUE(eng.RunUntil([] { return IAPManager::Ins() && IAPManager::Ins()->IsInit(); }, 5));
  }
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> out;
    for (auto* go : UiDriver::Find("Ui Canvas/Dialog")->children())
      if (go->IsAlive()) out.push_back(go->name());
    return out;
  }
  UiDriver ui;
  std::shared_ptr<services::FakeStore> shop;
};

TEST_F(ShopRunTest, APackTappedInTheShopIsGrantedOnceWithItsReceiptAcrossARestart) {
  // Checked in today, so no attendance track opens over the main screen.
  PlantPlayer([](PlayerData& p) {
    p.SoulStone = 100;
    p.CheckCount = 1;
    p.CheckStartTime = TimeManager::Now();
  });
  StartRun();
  HoldStageLoop();
  ui.Click("Ui Canvas/PlayerUi/ShopBtn");
  ASSERT_EQ(Dialogs(), std::vector<std::string>{"DialogShop"});
  const std::string pack = "Ui Canvas/Dialog/DialogShop/Panel/SoulStone2Btn";
  EXPECT_EQ(UiDriver::Text(pack + "/CostChip/SoulStone2CostText"), "3300 KRW");

  ui.Click(pack);
  eng.RunFor(0.5);
  EXPECT_EQ(shop->log.Count("StartPurchase soulstone2"), 1);
  EXPECT_DOUBLE_EQ(Stage().PlayerData.SoulStone, 100 + 4200);
  EXPECT_DOUBLE_EQ(StoredPlayer()["SoulStone"].get<double>(), 100 + 4200);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"DialogShop", "DialogReceiveReward"}));
  ASSERT_EQ(shop->ledger().Receipts().size(), 1u);
  EXPECT_TRUE(shop->ledger().Receipts()[0].complete);

  // The app starts again: the receipt keeps the pack from being granted a second time.
  engine::Destroy(IAPManager::Ins()->gameObject());
  eng.Step();
  StartRun();
  eng.RunFor(1);
  EXPECT_DOUBLE_EQ(Stage().PlayerData.SoulStone, 100 + 4200);
  for (const auto& name : Dialogs()) EXPECT_NE(name, "DialogReceiveReward");
  EXPECT_EQ(shop->ledger().Receipts().size(), 1u);
}

}  // namespace
