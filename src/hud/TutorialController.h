#pragma once
// TutorialController: the tutorial of the first story song, added by the
// game controller to its own object. When it starts it listens to the
// controller's onTouchBox and onMissOrWrongTapBox (and stops listening when
// it is destroyed); the tutorial work fills in what it does with them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoxBase;
class GameController;

class TutorialController : public engine::Component {
  ENGINE_COMPONENT(TutorialController)

 public:
  void Start() override;
  void OnDestroy() override;

  virtual void OnTouchBox(BoxBase* box);
  virtual void OnMissOrWrongTapBox(BoxBase* box);

 private:
  engine::Ref<GameController> game_;
  int touchHandler_ = 0;
  int missHandler_ = 0;
};
