#pragma once
// CharacterTestContent: the built-in looks of the character test's
// characters, the templates "chars_test_sim/" + id of every character of
// content/config/CharacterConfig.json, made by the stage character builder
// as the shipped skins are (CharacterSkinContent::Build): each in the colour
// of its list icon (default-bf a deeper blue than the default stage's own
// player), so the chosen character shows on the stage. "default-gf" carries a sound font (a clip
// and its regions, as the voiced skins do); the others sing their voice
// clips.
namespace CharacterTestContent {

void Register();

}  // namespace CharacterTestContent
