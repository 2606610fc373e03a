// GameController: the chart events a stage's notes carry (zooms, character
// animations and changes, lyrics, shakes, scroll-speed changes).
//
// Decisions:
// - Numbers in event data go through NumberReader; what it cannot read
//   takes the default each effect names.
// - A scroll-speed change with a factor of 0 or below is ignored with a
//   warning: the travel time would become infinite or negative and the
//   notes would leave their timing. A new change stops a running one, so
//   two tweens never write the speed at once; each step goes through
//   ChangeSpeed, the one speed rule.
// - Change_Character never exchanges a character with itself: a name that
//   finds the character already in the slot changes nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventItem.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "save/SettingController.h"
#include "ui/TextAnimation.h"
#include "util/NumberReader.h"

namespace {

constexpr float kDefaultZoom = 0.015f;
constexpr float kDefaultZoomDamping = 0.03f;
constexpr std::string_view kNoAnimationTarget = "Can not find character to play animation";
constexpr std::string_view kNoLyricText = "Can not find TextAnimation component InGameShowText";
constexpr std::string_view kScrollSpeedIgnored = "Change_Scroll_Speed ignored: ";

bool Swapped() { return LevelController::ins && LevelController::ins->isSwapCharacter; }

bool IsFlashTag(const std::string& tag) {
  return tag.find("Flash") != std::string::npos || tag.find("flash") != std::string::npos;
}

// A side of the stage: its main character and its list of stand-ins.
struct Side {
  engine::Ref<Character>& main;
  std::vector<engine::Ref<Character>>& members;
};

Side PlayerSide(MapData& stage) {
  return Swapped() ? Side{stage.opPlayer, stage.opPlayers} : Side{stage.myPlayer, stage.myPlayers};
}
Side OpponentSide(MapData& stage) {
  return Swapped() ? Side{stage.myPlayer, stage.myPlayers} : Side{stage.opPlayer, stage.opPlayers};
}

void PlayAnimation(MapData* stage, const std::string& animation, const std::string& who) {
  Character* target = nullptr;
  if (stage) {
    switch (Character::GetCharacterType(who)) {
      case CharacterRole::Companion: target = stage->companionPlayer.get(); break;
      case CharacterRole::Hero: target = PlayerSide(*stage).main.get(); break;
      default: target = OpponentSide(*stage).main.get(); break;
    }
  }
  if (!target) {
    engine::Log::Warning(kNoAnimationTarget);
    return;
  }
  target->PlayAnimationByName(animation);
}

// The first member named `name` takes the current character's place on
// screen; false when there is none, or it is the current one.
Character* Exchange(engine::Ref<Character>& current, std::vector<engine::Ref<Character>>& members,
                    const std::string& name) {
  if (std::find(members.begin(), members.end(), current) == members.end()) members.push_back(current);
  Character* chosen = nullptr;
  for (const auto& member : members) {
    if (member && Character::GetCharacterName(member->gameObject()->name()) == name) {
      chosen = member.get();
      break;
    }
  }
  if (!chosen || chosen == current.get()) return nullptr;
  chosen->gameObject()->SetActive(true);
  chosen->SetAlpha(current->GetAlpha());
  current->SetAlpha(0);
  current->gameObject()->SetActive(false);
  return chosen;
}

void ChangeCharacter(MapData* stage, const std::string& role, const std::string& rawName) {
  if (!stage) return;
  const std::string name = Character::GetCharacterName(rawName);
  switch (Character::GetCharacterType(role)) {
    case CharacterRole::Companion: {
      if (!stage->companionPlayer || stage->companionPlayer->gameObject()->name() == rawName) return;
      if (Character* chosen = Exchange(stage->companionPlayer, stage->companionPlayers, name))
        stage->ChangeCompanionInMap(chosen->gameObject());
      return;
    }
    case CharacterRole::Opponent: {
      Side side = OpponentSide(*stage);
      if (!side.main || side.main->gameObject()->name() == rawName) return;
      if (Character* chosen = Exchange(side.main, side.members, name)) stage->ChangeOpPlayerInMap(chosen->gameObject());
      return;
    }
    case CharacterRole::Hero: {
      Side side = PlayerSide(*stage);
      if (!side.main || side.main->gameObject()->name() == name) return;
      if (Character* chosen = Exchange(side.main, side.members, name)) stage->ChangeMyPlayerInMap(chosen->gameObject());
      return;
    }
    default: return;
  }
}

void ShowLyric(MapData* stage, const std::string& path, const std::string& text, const std::string& color) {
  TextAnimation* lyric = nullptr;
  if (stage && !path.empty())
    if (engine::Transform* child = stage->transform()->Find(path)) lyric = child->GetComponent<TextAnimation>();
  if (stage && !lyric) lyric = stage->GetComponentInChildren<TextAnimation>(true);
  if (!lyric) {
    engine::Log::Warning(kNoLyricText);
    return;
  }
  if (color.empty()) {
    lyric->Play(text);
    return;
  }
  std::string digits = color;
  std::erase(digits, '"');
  lyric->Play("<color=#" + digits + ">" + text + "</color>");
}

}  // namespace

void GameController::HandleEvent(Kovra::NoteEventItem& e) {
  engine::Log::Info("Chart event " + std::string(ChartEventTypeName(e.triggerType)) + " note " +
                    std::to_string(e.noteID));
  if (!IsFlashTag(e.noteTag) || SettingController::IsShowNoteSplash()) e.onTrigger.Invoke();
  const std::string& a = e.mappingEventData1;
  const std::string& b = e.mappingEventData2;
  const float beat = musicController ? musicController->timePerBeat : 0.0f;
  switch (e.triggerType) {
    case ChartEventType::Add_Camera_Zoom:
    case ChartEventType::Add_Map_Zoom: {
      const float zoom = NumberReader::ReadOr(a, kDefaultZoom);
      const float damping = NumberReader::ReadOr(b, kDefaultZoomDamping);
      SetMapZoom(zoom - damping / (damping + 1), beat);
      break;
    }
    case ChartEventType::Set_Cam_Zoom: SetMapZoom(NumberReader::ReadOr(a, 0) - 1, beat); break;
    case ChartEventType::Play_Animation: PlayAnimation(mapData.get(), a, b); break;
    case ChartEventType::Change_Character: ChangeCharacter(mapData.get(), a, b); break;
    case ChartEventType::Lyric: ShowLyric(mapData.get(), a, b, e.mappingEventData3); break;
    case ChartEventType::Screen_Shake: {
      // Without a runner (a tool's call) the stage and camera move only.
      const DataEventHandler* kinds = DataEventHandler::ins.get();
      ScreenShake(a, b, !kinds || kinds->isShakePostion, kinds && kinds->isShakeRotation,
                  kinds && kinds->isShakeScale);
      break;
    }
    case ChartEventType::Change_Scroll_Speed: {
      const float factor = NumberReader::ReadOr(a, 1);
      if (factor <= 0) {
        engine::Log::Warning(std::string(kScrollSpeedIgnored) + a);
        break;
      }
      const float duration = NumberReader::ReadOr(b, 0);
      const float target = factor * GetStartSpeed();
      engine::Tweens::KillById(kScrollSpeedTweenId);
      if (duration <= 0) {
        ChangeSpeed(target);
        break;
      }
      engine::Ref<GameController> self(this);
      engine::DoFloat([self] { return self ? self->boxSpeed : 0.0f; },
                      [self](float speed) {
                        if (self) self->ChangeSpeed(speed);
                      },
                      target, duration)
          .SetEase(engine::Ease::Linear)
          .SetId(kScrollSpeedTweenId)
          .SetTarget(this);
      break;
    }
    case ChartEventType::None: break;
  }
}
