#pragma once
// The built-in content the game's folders bring, registered by name for the
// current world (call once the world exists):
// RegisterGameTemplates(): the built-in stages (BuiltInStageContent), the
// note themes, health bars, character skins and guns.
// RegisterGameContent(): RegisterGameTemplates(), then what the modes lay
// over it (the food mode's tutorial food, the character test's looks).
// GameProcessObject::Create runs RegisterGameContent through its hook,
// which RegisterGameScenes sets.
void RegisterGameTemplates();
void RegisterGameContent();
