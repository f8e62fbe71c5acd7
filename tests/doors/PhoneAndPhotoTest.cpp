// The telephones (any number rings, then is busy; the matrix telephone counts
// one noise source once) and the killer's photo.
#include <gtest/gtest.h>

#include "core/NoiseSource.h"
#include "doors/CluesWorld.h"
#include "doors/PhonePanel.h"
#include "doors/PhotoObj.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace hush {
namespace {

// Drives the telephones and the photo through their public calls, lets simulated time run, and
// checks which sounds were heard and which objects are on. A telephone is taken up with Use, gets
// its digits one by one, and passes from waiting to ringing to busy to closed by time alone. The
// telephones share one view, and closing acts on the telephone in use. The delays are checked from
// both sides, with one look just before the expected moment and one just after.
class PhoneTest : public CluesWorld {
 protected:
  PhoneTest() {
    hub = &MakeHub();
    hub->allNoiseSourcesCount = 20;
    view = &Make("PhoneView");
    view->AddComponent<Image>();
    view->SetActive(false);
    phone = &MakePhone("Phone");
  }
  // The line is a child object with its own source, kept silent at the start so that the dial tone
  // is heard only once the telephone is used. Each telephone made here shows the same view.
  PhonePanel& MakePhone(const std::string& name) {
    GameObject& set = Make(name);
    set.AddComponent<BoxCollider>();
    AudioSource& tone = Make(name + "Line", {}, &set.transform()).AddComponent<AudioSource>();
    tone.playOnAwake = false;
    tone.clip = Clip("dial tone");
    PhonePanel& p = set.AddComponent<PhonePanel>();
    p.phonePanel = view;
    p.gudokStart = &tone;
    p.click = Clip("key");
    p.dozvon = Clip("ringing");
    p.zanyato = Clip("busy");
    return p;
  }
  // No frame runs between the digits, so the whole string arrives at one moment of simulated time.
  void Dial(const std::string& digits) {
    for (char c : digits) phone->PlusNumber(std::string(1, c));
  }
  bool Closed() const { return !view->activeSelf(); }

  GameObject* view = nullptr;
  PhonePanel* phone = nullptr;
};

// Counted from the last digit, ringing starts between 1.45 and 1.55 s, busy between 10.35 and
// 10.55 s, and the view closes between 15.10 and 15.30 s. The waits add up, so changing one delay
// in the telephone shifts the later checks too.
TEST_F(PhoneTest, AnyNumberRingsThenIsBusyThenTheViewCloses) {
  phone->Use();
  EXPECT_TRUE(view->activeSelf());
  EXPECT_FALSE(phone->GetComponent<BoxCollider>()->enabled());
  EXPECT_FLOAT_EQ(view->GetComponent<Image>()->color.a, 0.39f);
  Step();
  EXPECT_EQ(Heard("dial tone"), 1);
  Dial("42");
  Seconds(1.45f);
  EXPECT_FALSE(phone->isRinging());
  Seconds(0.1f);
  EXPECT_TRUE(phone->isRinging());
  EXPECT_EQ(Heard("ringing"), 1);
  Dial("7");
  EXPECT_EQ(phone->currentNumber, "42") << "keys are ignored while it rings";
  Seconds(8.8f);
  EXPECT_EQ(Heard("busy"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Heard("busy"), 1);
  Seconds(4.55f);
  EXPECT_FALSE(Closed());
  Seconds(0.2f);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(phone->isRinging());
  EXPECT_TRUE(phone->GetComponent<BoxCollider>()->enabled());
}

// With the five digits at 0 s, the sixth at 1 s and the seventh at 2 s, ringing must start near 1
// + 1.5 = 2.5 s. Had the sixth not restarted the wait, it would ring at 1.5 s; had the seventh
// restarted it, at 3.5 s.
TEST_F(PhoneTest, SevenQuickKeysRingOneAndAHalfSecondsAfterTheSixth) {
  phone->Use();
  Dial("12345");
  Seconds(1.0f);
  Dial("6");
  Seconds(1.0f);
  Dial("7");  // the seventh leaves the waiting alone
  Seconds(0.45f);
  EXPECT_FALSE(phone->isRinging());
  Seconds(0.1f);
  EXPECT_TRUE(phone->isRinging());
}

TEST_F(PhoneTest, OneDigitNeverRingsAndTheViewWaitsToBeClosed) {
  phone->Use();
  Dial("9");
  Seconds(20);
  EXPECT_FALSE(phone->isRinging());
  EXPECT_FALSE(Closed());
  phone->Cancel(0);
  EXPECT_EQ(phone->currentNumber, "");
  phone->ClosePanel();
  EXPECT_TRUE(Closed());
}

TEST_F(PhoneTest, TheMatrixTelephoneCountsOneNoiseSourceOnceAndTurnsTheRoom) {
  PhonePanel& matrix = MakePhone("MatrixPhone");
  matrix.gameObject().AddComponent<NoiseSource>();  // the marker sits on the telephone's own object
  matrix.matrix = true;
  AudioSource& noise = Make("Hum").AddComponent<AudioSource>();
  noise.clip = Clip("hum");
  noise.loop = true;
  noise.Play();
  matrix.source = &noise;
  MeshRenderer& wall = Make<MeshRenderer>("Cabinet");
  matrix.inMatrix.emplace_back(&wall);
  matrix.tumbaMatrix.texture = "textures/matrix.png";
  GameObject& lamp = Make("Lamp");
  GameObject& green = Make("GreenLight");
  green.SetActive(false);
  matrix.disableObj = &lamp;
  matrix.enableObj.emplace_back(&green);
  std::vector<std::string> scrolled;
  // The hook is global, so the installed one is saved and put back at the end; the replacement
  // refers to the local list. It keeps three characters of the speed, so 0.100000 is recorded as
  // 0.1.
  const auto installed = DoorLinks::addMatrixScroll;
  DoorLinks::addMatrixScroll = [&](GameObject& surface, float speed) {
    scrolled.push_back(surface.name() + " " + std::to_string(speed).substr(0, 3));
  };
  Step();
  ASSERT_TRUE(noise.isPlaying());

  matrix.Use();
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 1);
  EXPECT_FLOAT_EQ(view->GetComponent<Image>()->color.a, 1.0f);
  EXPECT_EQ(wall.material().texture, "textures/matrix.png");
  EXPECT_EQ(scrolled, (std::vector<std::string>{"Cabinet 0.1"}));
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_TRUE(green.activeSelf());
  EXPECT_FALSE(noise.isPlaying());
  Step();
  EXPECT_EQ(Heard("busy"), 1);

  matrix.ClosePanel();
  matrix.Use();
  matrix.ClosePanel();
  matrix.Use();
  EXPECT_EQ(hub->eliminatedNoiseSourcesCount, 1) << "later uses count nothing";
  EXPECT_EQ(scrolled.size(), 1u);
  EXPECT_FLOAT_EQ(view->GetComponent<Image>()->color.a, 0.39f) << "an ordinary telephone afterwards";
  DoorLinks::addMatrixScroll = installed;
}

// Two digits start the wait for ringing, and 3 s is twice that wait, so a wait that survived the
// closing would show.
TEST_F(PhoneTest, TheViewsButtonsCloseTheTelephoneInUse) {
  PhonePanel& second = MakePhone("Second");
  second.Use();
  second.PlusNumber("1");
  second.PlusNumber("2");
  phone->ClosePanel();  // a button that belongs to the first telephone
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(second.GetComponent<BoxCollider>()->enabled());
  Seconds(3);
  EXPECT_FALSE(second.isRinging()) << "the waiting was stopped";
}

// --- the photo ----------------------------------------------------------------------------

class PhotoTest : public CluesWorld {
 protected:
  PhotoTest() {
    panelView = &Make("PhotoPanel");
    panelView->SetActive(false);
    GameObject& o = Make("KillerPhoto");
    o.AddComponent<BoxCollider>();
    AudioSource& s = o.AddComponent<AudioSource>();
    s.playOnAwake = false;
    photo = &o.AddComponent<PhotoObj>();
    photo->source = &s;
    photo->rustle = Clip("rustle");
    photo->door = Clip("door");
    photo->photoPanel = panelView;
    photo->photo = &Make("Picture");
    photo->photo->SetActive(false);
    killer = &Make("Killer");
    killer->SetActive(false);
    photo->killer = killer;
  }
  GameObject* panelView = nullptr;
  PhotoObj* photo = nullptr;
  GameObject* killer = nullptr;
};

// The door sound is due about 0.5 s after the first Use, but the killer waits for ClosePhoto. The
// second look lasts 1 s, long enough for a repeated door sound to be caught.
TEST_F(PhotoTest, TheFirstLookBringsADoorSoundAndPuttingItDownTheKiller) {
  photo->Use();
  EXPECT_TRUE(panelView->activeSelf());
  EXPECT_TRUE(photo->photo->activeSelf());
  EXPECT_FALSE(photo->GetComponent<BoxCollider>()->enabled());
  Seconds(0.45f);
  EXPECT_EQ(Heard("door"), 0);
  Seconds(0.1f);
  EXPECT_EQ(Heard("door"), 1);
  EXPECT_FALSE(killer->activeSelf()) << "not while the photo is looked at";
  photo->ClosePhoto();
  EXPECT_TRUE(killer->activeSelf());
  EXPECT_FALSE(panelView->activeSelf());
  EXPECT_TRUE(photo->GetComponent<BoxCollider>()->enabled());
  photo->Use();
  Seconds(1);
  EXPECT_EQ(Heard("door"), 1) << "once";
  EXPECT_EQ(analytics.Count(PhotoObj::EVENT), 1);
  EXPECT_EQ(Heard("rustle"), 3) << "open, close, open";
}

}  // namespace
}  // namespace hush
