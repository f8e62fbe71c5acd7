// The hub, the score and its HUD wired by a scene file, as the game scene
// wires them, then played: a knock-out, a broken noisy prop, and the way out.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/kit/BreakableProp.h"
#include "platform/kit/HealthComponent.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Text.h"
#include "scoring/ComboUIController.h"
#include "scoring/HatredMeter.h"
#include "scoring/ScoreService.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Loads a small scene from text and plays it through, so the references between objects are tested
// along with the behaviour. A value such as "@/HUD/Score:Text" names an object by path and then a
// component on it; without the colon part it names the object alone. The hub comes first yet
// points at objects further down, so references must resolve whatever the order. The fixture loads
// the scene and steps one frame, and the single test then runs in order, with each score depending
// on the meter left by the step before.
constexpr const char* SCENE = R"({
  "scene": "wiring",
  "objects": [
    { "name": "Hub", "components": [
        { "type": "ScoreService", "fields": { "_hatred": "@/HUD/Hatred:HatredMeter",
                                              "_rules": { "neighbor": 200 }, "_defaultType": 0 } },
        { "type": "GameController", "fields": { "allNeighborsCount": 12, "allNoiseSourcesCount": 1,
                                                "gameOverTrigger": "@/GameOverZone",
                                                "neighborsCountText": "@/HUD/Neighbors:Text" } } ] },
    { "name": "HUD", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Hatred", "components": [ { "type": "RectTransform" },
            { "type": "HatredMeter", "fields": { "_bar": "@/HUD/Hatred/Bar", "_icon": "@/HUD/Hatred/Icon" } } ],
          "children": [
            { "name": "Bar", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
            { "name": "Icon", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
        { "name": "Score", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
        { "name": "Neighbors", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
        { "name": "PopupStart", "components": [ { "type": "RectTransform" } ] },
        { "name": "ScorePopup", "components": [ { "type": "RectTransform" }, { "type": "Text" },
            { "type": "UIPopup", "fields": { "_origin": "@/HUD/PopupStart:RectTransform",
                                             "_target": "@/HUD/Score:RectTransform" } } ] },
        { "name": "ComboPopup", "components": [ { "type": "RectTransform" }, { "type": "Text" },
            { "type": "UIPopup", "fields": { "_origin": "@/HUD/PopupStart:RectTransform",
                                             "_target": "@/HUD/Hatred:RectTransform", "_duration": 0.8 } } ] },
        { "name": "ScoreHud", "components": [
            { "type": "ScoreUIController", "fields": { "_score": "@/Hub:ScoreService",
                                                       "_overallScoreTxt": "@/HUD/Score:Text",
                                                       "_scorePopup": "@/HUD/ScorePopup:UIPopup" } },
            { "type": "ComboUIController", "fields": { "_score": "@/Hub:ScoreService",
                                                       "_hatred": "@/HUD/Hatred:HatredMeter",
                                                       "_comboPopup": "@/HUD/ComboPopup:UIPopup" } } ] } ] },
    { "name": "GameOverZone", "active": false, "position": [30, 0, 0],
      "collider": { "shape": "box", "size": [2, 2, 2], "trigger": true },
      "components": [ { "type": "GameOver1", "fields": { "gameOverGui": "@/EndScreen",
                                                         "scoreTxt": "@/EndScreen/FinalScore:Text" } } ] },
    { "name": "EndScreen", "active": false, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "FinalScore", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
    { "name": "Radio", "position": [3, 0.5, 0],
      "mesh": { "shape": "box", "size": [0.3, 0.2, 0.2], "color": [0.2, 0.4, 0.9, 1] },
      "collider": { "shape": "box", "size": [0.3, 0.2, 0.2] },
      "components": [ { "type": "BreakableProp" }, { "type": "ScoreBreakable" }, { "type": "NoiseSource" } ] },
    { "name": "Goon", "position": [-3, 0, 0], "components": [ { "type": "HealthComponent" } ] }
  ]
})";

class SceneWiringTest : public SimWorld {
 protected:
  // EXPECT is used because gtest's fatal assertions return from the function, which a constructor
  // does not allow. The step gives the loaded components their first frame before the test body
  // looks at them.
  SceneWiringTest() {
    const LoadResult result = SceneFile::LoadString(SCENE, "wiring");
    EXPECT_TRUE(result.ok) << result.error;
    Step();
  }

  // Paths here are written without the leading "@/" of the scene text. The component is picked by
  // T, so one object can be asked for several types, as HUD/ScoreHud could be for its two
  // controllers.
  template <class T> T& At(const std::string& path) {
    GameObject* object = engine.FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
  }
};

TEST_F(SceneWiringTest, APlayedSceneScoresShowsAndEnds) {
  // Fatal, since the next line dereferences the instance.
  ASSERT_TRUE(GameController::Instance);
  GameController& hub = *GameController::Instance;
  // The scene text gives the hub no scoreService field, so this link is made at run time, to the
  // service on the same object.
  EXPECT_EQ(hub.scoreService.Get(), &At<ScoreService>("Hub"));
  EXPECT_EQ(At<Text>("HUD/Score").text, "SCORE: 0");

  At<HealthComponent>("Goon").Kill();  // a neighbour at an empty meter: 100
  // Called by hand: the goon carries just a HealthComponent, and the kill and this call together
  // must count one neighbour, not two.
  hub.CountCalmedNeighbor();
  EXPECT_EQ(At<Text>("HUD/Score").text, "SCORE: 100");
  EXPECT_EQ(At<Text>("HUD/ScorePopup").text, " + 100");
  EXPECT_EQ(At<Text>("HUD/Neighbors").text, "1/12 neighbors are calmed down");
  Step();
  // The icon is inactive in the scene text, so the meter itself has switched it on, in the frame
  // after the kill refilled it.
  EXPECT_TRUE(engine.FindPath("HUD/Hatred/Icon")->activeSelf());

  Seconds(0.5f);  // the meter is at about 0.875: the radio pays 100 * 1.375, rounded up
  // One blow breaks the radio, and its score, the combo and the noise count all follow within this
  // call, with no frame stepped before the checks. The extra step above leaves the meter nearer
  // 0.871, which pays 137.1 and still rounds up to 138; added to the first 100 that makes 238.
  At<BreakableProp>("Radio").Damage(1);
  EXPECT_EQ(At<Text>("HUD/Score").text, "SCORE: 238");
  EXPECT_EQ(At<Text>("HUD/ComboPopup").text, " Combo X2");
  EXPECT_EQ(At<ComboUIController>("HUD/ScoreHud").ComboCount(), 2);
  EXPECT_TRUE(engine.FindPath("GameOverZone")->activeSelf());  // the only noise source is silenced

  // The zone starts inactive and was opened by the broken radio, so walking in has to come after
  // that.
  Enter(*engine.FindPath("GameOverZone"));
  EXPECT_TRUE(engine.FindPath("EndScreen")->activeSelf());
  EXPECT_EQ(At<Text>("EndScreen/FinalScore").text, "YOUR SCORE: 238");
  // Exactly one event: entering the zone must not report the ending twice.
  EXPECT_EQ(analytics.Count("Congratulations GameOver"), 1);
}

}  // namespace
}  // namespace hush
