// Fingers reach the topmost widget that takes touches, and keep it until they lift.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/WidgetTrait.h"

using namespace engine;
using test::LogOf;
using test::MakeButton;
using test::MakeCanvas;
using test::MakeWidget;

namespace {

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().CreateEmptyScene("Prueba");
    ui_ = &engine_.GetModule<UiModule>();
    ui_->SetScreenSize({1280, 720});
    canvas_ = MakeCanvas();
  }
  Engine engine_;
  UiModule* ui_ = nullptr;
  GameObject* canvas_ = nullptr;
};

const Vec2 kInside{150, 150};
const UiRect kBox{{100, 100}, {200, 200}};

}  // namespace

TEST_F(Routing, FingerGoesOnlyToTheTopButtonAndFollowsDrawingOrder) {
  GameObject* below = MakeButton("Abajo", canvas_, kBox);
  GameObject* above = MakeButton("Arriba", canvas_, kBox);  // later sibling: drawn on top

  EXPECT_EQ(ui_->FingerDown(1, kInside), above);
  ui_->FingerUp(1, kInside);
  EXPECT_EQ(LogOf(above).events, (std::vector<std::string>{"down 1", "up 1"}));
  EXPECT_TRUE(LogOf(below).events.empty());

  // Reordering the siblings changes who is on top.
  below->transform().SetAsLastSibling();
  EXPECT_EQ(ui_->FingerDown(2, kInside), below);
  ui_->FingerUp(2, kInside);
  EXPECT_EQ(LogOf(below).downs(), 1);
  EXPECT_EQ(LogOf(above).downs(), 1);

  // A canvas with a higher sort order lies over every widget of a lower one, whatever the scene order.
  GameObject* front = MakeCanvas("Frente", 5);
  GameObject* back = MakeCanvas("Fondo", -1);
  GameObject* onFront = MakeButton("EnFrente", front, kBox);
  GameObject* onBack = MakeButton("EnFondo", back, kBox);
  front->GetComponent<Canvas>()->sortOrder = 5;
  EXPECT_EQ(ui_->FingerDown(3, kInside), onFront);
  ui_->FingerUp(3);
  EXPECT_EQ(LogOf(onBack).downs(), 0);

  // Outside every widget the finger belongs to the 3D view.
  EXPECT_EQ(ui_->FingerDown(4, {900, 600}), nullptr);
  ui_->FingerUp(4);
}

// Canvases of equal sort order lie in scene order: the object made later on top, the scene kept
// across scene changes over the active one, whichever canvas component was added first; and a
// canvas on a hidden object or on its way out takes no finger.
TEST_F(Routing, CanvasesOfEqualSortOrderLieInSceneOrder) {
  GameObject* earlier = GameObject::Create("Antes");
  earlier->AddComponent<RectTransform>();
  GameObject* later = MakeCanvas("Despues");
  earlier->AddComponent<Canvas>()->referenceResolution = {1280, 720};  // its canvas comes second
  GameObject* onEarlier = MakeButton("EnAntes", earlier, kBox);
  GameObject* onLater = MakeButton("EnDespues", later, kBox);
  EXPECT_EQ(ui_->FingerDown(1, kInside), onLater);
  ui_->FingerUp(1);

  GameObject* kept = MakeCanvas("Guardado");
  GameObject* onKept = MakeButton("EnGuardado", kept, kBox);
  GameObject* newest = MakeCanvas("Nuevo");
  MakeButton("EnNuevo", newest, kBox);
  GameObject::KeepAcrossScenes(kept);
  EXPECT_EQ(ui_->FingerDown(2, kInside), onKept);
  ui_->FingerUp(2);

  kept->SetActive(false);
  newest->SetActive(false);
  EXPECT_EQ(ui_->FingerDown(3, kInside), onLater);
  ui_->FingerUp(3);
  GameObject::Destroy(later);
  EXPECT_EQ(ui_->FingerDown(4, kInside), onEarlier);  // on its way out at once, gone at the frame's end
  ui_->FingerUp(4);
  engine_.Step(1.0f / 60.0f);
  EXPECT_EQ(ui_->FingerDown(5, kInside), onEarlier);
  ui_->FingerUp(5);
}

TEST_F(Routing, WidgetsThatTakeNoTouchesLetTheFingerThrough) {
  GameObject* below = MakeButton("Abajo", canvas_, kBox);
  GameObject* cover = MakeButton("Tapa", canvas_, kBox);
  struct Case {
    const char* what;
    void (*apply)(GameObject*);
  };
  const Case cases[] = {
      {"raycastTarget false", [](GameObject* g) { g->GetComponent<UiImage>()->raycastTarget = false; }},
      {"image disabled", [](GameObject* g) { g->GetComponent<UiImage>()->SetEnabled(false); }},
      {"object hidden", [](GameObject* g) { g->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* img = cover->GetComponent<UiImage>();
    img->raycastTarget = true;
    img->SetEnabled(true);
    cover->SetActive(true);
    ASSERT_EQ(ui_->ReceiverAt(kInside), cover);
    c.apply(cover);
    EXPECT_EQ(ui_->FingerDown(1, kInside), below);
    ui_->FingerUp(1, kInside);
  }
  EXPECT_EQ(LogOf(below).downs(), 3);
  EXPECT_EQ(LogOf(cover).downs(), 0);
}

// What a canvas group does to fingers: blocksRaycasts false makes its whole subtree transparent
// to them (they reach what lies beneath); a panel whose group blocks (the default) swallows
// them with its background; interactable false keeps its buttons catching fingers but silent.
TEST_F(Routing, CanvasGroupsBlockOrPassTouches) {
  GameObject* beneath = MakeButton("Debajo", canvas_, kBox);
  GameObject* panel = MakeWidget("Panel", canvas_, {{0, 0}, {400, 400}});
  auto* group = panel->AddComponent<CanvasGroup>();
  GameObject* inner = MakeButton("Interior", panel, kBox);
  auto* button = inner->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  EXPECT_EQ(ui_->Tap(beneath), inner);  // the panel's button covers the one beneath
  EXPECT_EQ(clicks, 1);

  group->blocksRaycasts = false;
  EXPECT_EQ(ui_->Tap(beneath), beneath);
  EXPECT_EQ(LogOf(inner).downs(), 1);

  // A nested group cannot undo the block of a group above it...
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  EXPECT_EQ(ui_->ReceiverAt(kInside), beneath);
  // ...unless it ignores the groups above.
  innerGroup->ignoreParentGroups = true;
  EXPECT_EQ(ui_->ReceiverAt(kInside), inner);
  inner->GetComponent<CanvasGroup>()->SetEnabled(false);

  // A blocking panel background swallows fingers meant for what lies under it.
  group->blocksRaycasts = true;
  panel->AddComponent<UiImage>()->color = {0, 0, 0, 0.5f};
  EXPECT_EQ(ui_->FingerDown(2, {300, 300}), panel);
  ui_->FingerUp(2);
  EXPECT_EQ(LogOf(beneath).downs(), 1);

  // Not interactable: the button still catches the finger but passes nothing on.
  group->interactable = false;
  EXPECT_EQ(ui_->Tap(inner), inner);
  EXPECT_EQ(LogOf(inner).downs(), 1);
  EXPECT_EQ(LogOf(beneath).downs(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, TwoFingersHoldTwoButtonsAtOnce) {
  GameObject* left = MakeButton("Izquierda", canvas_, {{0, 0}, {100, 100}});
  GameObject* right = MakeButton("Derecha", canvas_, {{1000, 0}, {1100, 100}});
  auto* lb = left->AddComponent<Button>();
  auto* rb = right->AddComponent<Button>();

  ui_->FingerDown(1, {50, 50});
  ui_->FingerDown(2, {1050, 50});
  EXPECT_TRUE(LogOf(left).held());
  EXPECT_TRUE(LogOf(right).held());
  EXPECT_TRUE(lb->isPressed() && rb->isPressed());
  EXPECT_EQ(Input::touchCount(), 2);

  ui_->FingerUp(1, {50, 50});
  EXPECT_FALSE(LogOf(left).held());
  EXPECT_TRUE(LogOf(right).held());
  EXPECT_EQ(Input::touchCount(), 1);
  engine_.StepFrames(3);  // held fingers survive frames
  EXPECT_TRUE(ui_->IsFingerDown(2));
  EXPECT_EQ(ui_->FingerReceiver(2), right);
  ui_->FingerUp(2);
  EXPECT_EQ(LogOf(right).events, (std::vector<std::string>{"down 2", "up 2"}));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Routing, FingerKeepsItsWidgetUntilLifted) {
  GameObject* a = MakeButton("A", canvas_, {{0, 0}, {100, 100}});
  GameObject* b = MakeButton("B", canvas_, {{200, 0}, {300, 100}});
  auto* button = a->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  ui_->FingerDown(1, {50, 50});
  ui_->FingerMove(1, {250, 50});  // slides onto B
  ui_->FingerUp(1, {250, 50});
  EXPECT_EQ(LogOf(a).events, (std::vector<std::string>{"down 1", "up 1"}));
  EXPECT_TRUE(LogOf(b).events.empty());
  EXPECT_EQ(clicks, 0) << "lifted outside the button: no click";

  ui_->FingerDown(1, {50, 50});
  ui_->FingerUp(1, {60, 60});
  EXPECT_EQ(clicks, 1);

  // The widget is hidden while held: the finger stays claimed and B never sees it.
  ui_->FingerDown(2, {50, 50});
  a->SetActive(false);
  ui_->FingerMove(2, {250, 50});
  engine_.Step(1.0f / 60);
  ui_->FingerUp(2, {250, 50});
  EXPECT_TRUE(LogOf(b).events.empty());
  EXPECT_EQ(LogOf(a).downs(), 3);
}

TEST_F(Routing, AFingerLiftedByItsNumberAloneLiftsWhereItLastWas) {
  GameObject* a = MakeButton("A", canvas_, {{0, 0}, {300, 300}});
  ui_->FingerDown(4, {50, 50});
  ui_->FingerMove(4, {120, 80});
  ui_->FingerUp(4);
  EXPECT_EQ(LogOf(a).events, (std::vector<std::string>{"down 4", "up 4"}));
  EXPECT_EQ(LogOf(a).lastUpAt, Vec2(120, 80));
  EXPECT_FALSE(ui_->IsFingerDown(4));
  ui_->FingerUp(4);  // a finger that is not down is nothing to lift
  EXPECT_EQ(LogOf(a).ups(), 1);
}

TEST_F(Routing, LabelsAndImagesInsideAButtonHandTheFingerToIt) {
  GameObject* button = MakeButton("Boton", canvas_, kBox);
  GameObject* icon = MakeWidget("Icono", button, {{10, 10}, {90, 90}});
  icon->AddComponent<UiImage>();  // takes touches itself
  GameObject* label = MakeWidget("Etiqueta", button, {{0, 0}, {100, 30}});
  label->AddComponent<Text>()->raycastTarget = true;

  EXPECT_EQ(ui_->Raycast({150, 150}), icon);
  EXPECT_EQ(ui_->FingerDown(1, {150, 150}), button);
  ui_->FingerUp(1);
  EXPECT_EQ(ui_->FingerDown(1, {150, 105}), button);
  ui_->FingerUp(1);
  EXPECT_EQ(LogOf(button).downs(), 2);

  // A plain panel has no behaviour of its own: it keeps the finger, and nothing above it gets it.
  GameObject* panel = MakeWidget("Panel", canvas_, {{500, 500}, {600, 600}});
  panel->AddComponent<UiImage>();
  EXPECT_EQ(ui_->FingerDown(3, {550, 550}), panel);
  ui_->FingerUp(3);
}

TEST_F(Routing, TapOfACoveredWidgetReachesTheCover) {
  GameObject* target = MakeButton("Objetivo", canvas_, kBox);
  GameObject* cover = MakeButton("Tapa", canvas_, {{0, 0}, {400, 400}});
  EXPECT_EQ(ui_->Tap(target), cover);
  EXPECT_EQ(LogOf(target).downs(), 0);
  cover->SetActive(false);
  EXPECT_EQ(ui_->Tap(target), target);
  EXPECT_EQ(ui_->Tap(cover), nullptr) << "a hidden widget cannot be tapped";
  EXPECT_EQ(LogOf(target).events, (std::vector<std::string>{"down 1000", "up 1000"}));
}

TEST_F(Routing, AFaultyReceiverDoesNotStopTheOthers) {
  struct Thrower : Component {
    const TypeInfo& Type() const override { return Component::StaticType(); }
    void OnPointerDown(const PointerEvent&) override { throw std::runtime_error("boom"); }
  };
  GameObject* b = MakeWidget("B", canvas_, kBox);
  b->AddComponent<UiImage>();
  b->AddComponent(std::make_unique<Thrower>());
  b->AddComponent<test::FingerLog>();
  EXPECT_EQ(ui_->FingerDown(1, kInside), b);
  EXPECT_EQ(LogOf(b).downs(), 1);
  ui_->FingerUp(1);
}

namespace {
/// A decoration a game might add to its widgets: marked as a widget part, it never takes fingers.
class Brillo : public Component {
  VG_COMPONENT(Brillo, Component)
 public:
  static void Reflect(TypeBuilder<Brillo>& t) { t.Trait(kWidgetTrait); }
};
VG_REGISTER_COMPONENT(Brillo);
}  // namespace

TEST_F(Routing, ClassesMarkedAsWidgetPartsHandTheFingerToTheButtonAbove) {
  GameObject* button = MakeButton("Boton", canvas_, kBox);
  GameObject* shine = MakeWidget("Brillo", button, {{0, 0}, {100, 100}});
  shine->AddComponent<UiImage>();
  shine->AddComponent<Brillo>();
  EXPECT_EQ(ui_->FingerDown(1, kInside), button);
  ui_->FingerUp(1);
  // A behaviour beside the decoration makes its object the receiver.
  shine->AddComponent<test::FingerLog>();
  EXPECT_EQ(ui_->FingerDown(2, kInside), shine);
  ui_->FingerUp(2);
  EXPECT_EQ(LogOf(button).events, (std::vector<std::string>{"down 1", "up 1"}));
}

// A turned image takes the fingers where it is drawn, not where its upright rectangle lies.
TEST_F(Routing, ATurnedImageTakesFingersWhereItIsDrawn) {
  // A bar 40 wide and 400 tall about its centre (560, 360), turned a quarter: 400 wide, 40 tall.
  GameObject* bar = MakeButton("Barra", canvas_, {{540, 160}, {580, 560}});
  auto* rt = bar->GetComponent<RectTransform>();
  rt->pivot = {0.5f, 0.5f};
  rt->SetAnchoredPosition({560, 360});
  bar->GetComponent<UiImage>()->rotation = 90;
  EXPECT_EQ(ui_->Raycast({400, 360}), bar);  // on the arm that reaches out to the left
  EXPECT_EQ(ui_->Raycast({740, 370}), bar);
  EXPECT_EQ(ui_->Raycast({560, 360}), bar);
  EXPECT_EQ(ui_->Raycast({560, 500}), nullptr);  // where the upright bar would be
  // Turned 45 degrees the bar runs from bottom-left to top-right.
  bar->GetComponent<UiImage>()->rotation = -45;
  EXPECT_EQ(ui_->Raycast({660, 460}), bar);
  EXPECT_EQ(ui_->Raycast({460, 460}), nullptr);
}
