// The door code and its clue papers: drawn once per device, stored, restored
// on the same physical paper, distrusted when damaged; the keypad's rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "doors/CluesWorld.h"

namespace hush {
namespace {

using CodeTest = CluesWorld;

TEST_F(CodeTest, TheFirstStartDrawsShowsAndStoresACodeAndAnArrangement) {
  BuildClues();
  const std::string code = Prefs().GetString(Paper::CODE_KEY);
  EXPECT_EQ(Paper::ValidCode(code), code) << "four digits: " << code;
  EXPECT_EQ(panel->code, code);
  EXPECT_EQ(codeText->text, code);
  EXPECT_EQ(Prefs().GetInt(Paper::SESSION_KEY), 1);
  std::vector<int> ids = Ids();
  // The fallback of -1 tells a missing key from picture 0. The comparison has to come before the
  // sort below, because key i belongs to paper i in its original order.
  for (int i = 0; i < PAPERS; ++i) EXPECT_EQ(Prefs().GetInt("PaperID" + std::to_string(i), -1), ids[i]);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2})) << "every picture once";
}

TEST_F(CodeTest, TheNextStartShowsTheSameCodeOnTheSamePaper) {
  BuildClues();
  const std::string code = panel->code;
  // A copy is needed, since the teardown empties the list of sheets and the next build fills it
  // with new objects.
  const std::vector<int> ids = Ids();
  TearDownClues();
  // Forgets the writes of the first start, so that anything recorded from here on comes from the
  // restore.
  prefWrites.clear();
  BuildClues();
  EXPECT_EQ(panel->code, code);
  EXPECT_EQ(codeText->text, code);
  EXPECT_EQ(Ids(), ids);
  EXPECT_TRUE(prefWrites.empty()) << "a restore writes nothing";
}

TEST_F(CodeTest, ACodeKeepsItsLeadingZeros) {
  EXPECT_EQ(Paper::FormatCode(42), "0042");
  EXPECT_EQ(Paper::FormatCode(7), "0007");
  EXPECT_EQ(Paper::FormatCode(9999), "9999");
  Prefs().SetInt(Paper::SESSION_KEY, 1);
  Prefs().SetString(Paper::CODE_KEY, "0042");
  // Stores the rotated order 1, 2, 0, which could not be mistaken for papers simply numbered by
  // their position.
  for (int i = 0; i < PAPERS; ++i) Prefs().SetInt("PaperID" + std::to_string(i), (i + 1) % PAPERS);
  BuildClues();
  EXPECT_EQ(panel->code, "0042");
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 0}));
  panel->Use();
  Type("42");
  panel->OK();
  EXPECT_FALSE(panel->isOpen()) << "42 is not 0042";
  // Relies on the refused OK having cleared the entry. Were "42" still there, the next digits
  // would make it "4200" and the last two would be refused.
  Type("0042");
  panel->OK();
  EXPECT_TRUE(panel->isOpen());
}

// A damaged code must never leave the door to an OK with nothing typed.
TEST_F(CodeTest, ADamagedStoredCodeIsReplacedByANewOne) {
  // Empty, too short, too long, a letter, a leading space and a sign. The last three entries are
  // four characters long, so a check of the length alone would let them through.
  const char* damaged[] = {"", "42", "12345", "12a4", " 123", "-123"};
  for (const char* stored : damaged) {
    SCOPED_TRACE(std::string("stored \"") + stored + "\"");
    // Marks the device as already started, so that the build tries to restore the stored code
    // instead of drawing a first one.
    Prefs().SetInt(Paper::SESSION_KEY, 1);
    Prefs().SetString(Paper::CODE_KEY, stored);
    BuildClues();
    const std::string code = Prefs().GetString(Paper::CODE_KEY);
    EXPECT_EQ(Paper::ValidCode(code), code);
    // The length is checked separately because an empty code could pass the comparison above if an
    // invalid code came back as an empty string.
    EXPECT_EQ(code.size(), 4u);
    EXPECT_EQ(panel->code, code);
    panel->Use();
    // Presses OK with nothing typed, which would open the door if the panel had been left with an
    // empty code.
    panel->OK();
    EXPECT_FALSE(panel->isOpen());
    TearDownClues();
  }
}

TEST_F(CodeTest, ACodeStoredAsANumberOrMissingIsReplacedToo) {
  Prefs().SetInt(Paper::SESSION_KEY, 1);
  // The value has four digits but is stored as an integer under a key that is read as a string, so
  // a new code has to take its place.
  Prefs().SetInt(Paper::CODE_KEY, 1234);
  BuildClues();
  EXPECT_EQ(Paper::ValidCode(Prefs().GetString(Paper::CODE_KEY)).size(), 4u);
  EXPECT_EQ(panel->code, Prefs().GetString(Paper::CODE_KEY));
}

TEST_F(CodeTest, AStoredPaperIdOutsideThePicturesDrawsANewArrangementAndKeepsTheCode) {
  Prefs().SetInt(Paper::SESSION_KEY, 1);
  Prefs().SetString(Paper::CODE_KEY, "0815");
  Prefs().SetInt("PaperID0", 0);
  // With three pictures the valid ids are 0 to 2, so 7 spoils the whole arrangement. The code is
  // judged on its own and survives.
  Prefs().SetInt("PaperID1", 7);
  Prefs().SetInt("PaperID2", 1);
  BuildClues();
  EXPECT_EQ(panel->code, "0815");
  std::vector<int> ids = Ids();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
  // The bad 7 must also be overwritten in storage, or the next start would reject the arrangement
  // again.
  EXPECT_EQ(Prefs().GetInt("PaperID1"), Ids()[1]);
}

TEST_F(CodeTest, InactivePapersCountInSceneOrderAndPapersBeyondThePicturesShowNone) {
  Prefs().SetInt(Paper::SESSION_KEY, 1);
  Prefs().SetString(Paper::CODE_KEY, "1111");
  for (int i = 0; i < PAPERS; ++i) Prefs().SetInt("PaperID" + std::to_string(i), PAPERS - 1 - i);
  GameObject& hidden = Make("Drawer");
  hidden.SetActive(false);
  // This paper is made before the others and is inactive only through its parent. It therefore
  // takes the first stored id, 2, which pushes the other papers back by one.
  Make("Sheet0", {}, &hidden.transform()).AddComponent<PaperObj>();
  BuildClues(PAPERS);  // three more papers after the hidden one: four objects, three pictures
  std::vector<PaperObj*> all = FindObjectsOfType<PaperObj>(true);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->id, 2) << "the inactive paper is the first in the scene";
  EXPECT_EQ(all[1]->id, 1);
  EXPECT_EQ(all[2]->id, 0);
  // The three pictures went to the first three papers, so the fourth gets -1, and opening it must
  // show neither a picture nor the code.
  EXPECT_EQ(all[3]->id, -1);
  all[3]->OpenPaper();
  for (Ref<GameObject>& picture : paper->papers) EXPECT_FALSE(picture->activeSelf());
  EXPECT_FALSE(paper->paperText->activeSelf());
}

// --- the papers' view --------------------------------------------------------------------

TEST_F(CodeTest, APaperShowsItsOwnPictureAndOnlyPaperZeroTheCode) {
  BuildClues();
  for (PaperObj* sheet : sheets) {
    SCOPED_TRACE("paper " + std::to_string(sheet->id));
    sheet->Use();
    for (int i = 0; i < PAPERS; ++i) EXPECT_EQ(paper->papers[i]->activeSelf(), i == sheet->id);
    EXPECT_EQ(paper->paperText->activeSelf(), sheet->id == 0);
    EXPECT_TRUE(paper->paperPanel->activeSelf());
    EXPECT_FALSE(sheet->GetComponent<BoxCollider>()->enabled()) << "not usable while its view is open";
    paper->PaperClose();
    EXPECT_TRUE(sheet->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(paper->paperPanel->activeSelf());
    EXPECT_FALSE(paper->paperText->activeSelf());
  }
  Step();
  // Each paper rustles once when opened and once when closed, which makes 6 for three papers.
  EXPECT_EQ(Heard("rustle"), 2 * PAPERS);
  // Opens a paper that was already read. The event count must stay at 3 and not rise to 4.
  sheets[0]->Use();
  EXPECT_EQ(analytics.Count(PaperObj::EVENT), PAPERS) << "once per paper";
}

// --- the keypad ---------------------------------------------------------------------------

class KeypadTest : public CluesWorld {
 protected:
  // Stores a known code before the build so that the panel restores it, then opens the keypad.
  // Each keypad test therefore starts with the panel open and nothing typed.
  void SetUp() override {
    Prefs().SetInt(Paper::SESSION_KEY, 1);
    Prefs().SetString(Paper::CODE_KEY, "2580");
    BuildClues();
    zombie = &Make("Zombie");
    panel->zombie = &zombie->transform();
    inside = &Make("Inside");
    panel->needEnable = &inside->transform();
    panel->Use();
  }
  GameObject* zombie = nullptr;
  GameObject* inside = nullptr;
};

TEST_F(KeypadTest, OpeningShowsAnEmptyKeypad) {
  EXPECT_TRUE(panel->codePanel->activeSelf());
  // The keypad's collider is off while its view is open and comes back on closing, the same rule
  // the papers follow.
  EXPECT_FALSE(bc->enabled());
  EXPECT_EQ(Screen(), "____");
  panel->ClosePanel();
  EXPECT_FALSE(panel->codePanel->activeSelf());
  EXPECT_TRUE(bc->enabled());
}

TEST_F(KeypadTest, AFifthDigitIsRefusedWithTheErrorSound) {
  Type("12345");
  Step();
  EXPECT_EQ(panel->currentCode, "1234");
  EXPECT_EQ(Screen(), "1234");
  // The four accepted digits click, and the fifth gives the error sound without changing the
  // entry.
  EXPECT_EQ(Heard("click"), 4);
  EXPECT_EQ(Heard("error"), 1);
}

TEST_F(KeypadTest, DeleteTakesTheLastDigitAndRefusesOnAnEmptyCode) {
  panel->Delete();
  Type("25");
  panel->Delete();
  Step();
  EXPECT_EQ(panel->currentCode, "2");
  EXPECT_EQ(Screen(), "2___");
  EXPECT_EQ(Heard("error"), 1);
  // Two typed digits and one successful delete click, while the delete on the empty entry gives
  // the only error.
  EXPECT_EQ(Heard("click"), 3);
}

TEST_F(KeypadTest, AWrongOrShortCodeIsClearedAndThePanelStaysOpen) {
  // One code is too short, one is wrong in the last digit and one is empty. The loop never reopens
  // the panel, so each round depends on the one before leaving it open and cleared.
  for (const char* wrong : {"258", "2581", ""}) {
    SCOPED_TRACE(wrong);
    Type(wrong);
    panel->OK();
    EXPECT_EQ(panel->currentCode, "");
    EXPECT_EQ(Screen(), "____");
    EXPECT_TRUE(panel->codePanel->activeSelf());
    EXPECT_FALSE(panel->isOpen());
  }
  Step();
  EXPECT_EQ(Heard("error"), 3);
  EXPECT_FALSE(door.door->isOpening());
}

TEST_F(KeypadTest, TheRightCodeOpensTheDoorForGoodAndLetsTheZombieIn) {
  Type("2580");
  panel->OK();
  EXPECT_TRUE(panel->isOpen());
  EXPECT_FALSE(panel->codePanel->activeSelf());
  // The right code moves the zombie under the object set as needEnable.
  EXPECT_EQ(zombie->transform().parent(), &inside->transform());
  EXPECT_TRUE(RunUntil([&] { return IsOpen(door); }));
  Step();
  EXPECT_EQ(Heard("success"), 1);
  door.door->Close();
  EXPECT_TRUE(RunUntil([&] { return IsShut(door); }));
  // Once the code is known, Use opens the shut door directly. The door is closed first so that
  // this second opening can be seen.
  panel->Use();
  EXPECT_FALSE(panel->codePanel->activeSelf()) << "no keypad once the code is known";
  EXPECT_TRUE(RunUntil([&] { return IsOpen(door); }));
}

}  // namespace
}  // namespace hush
