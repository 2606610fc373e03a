#pragma once
// SkipstoneSongsScene: the builder of the Skipstone song list
// "SkipstoneSongs", a developer scene (game --scene SkipstoneSongs): the
// SkipstoneSceneController, a title, a Back button to the home screen and
// the list: a SongManager with its row template (a SongHolder with the
// song's name and three star marks) and the content area the rows stack in.
// The player's Skipstone list is "LevelSelectSkipstone".
namespace Skipstone {

class SkipstoneSongsScene {
 public:
  SkipstoneSongsScene() = delete;

  static constexpr const char* kName = "SkipstoneSongs";

  static void Register();
  static void Build();
};

}  // namespace Skipstone
