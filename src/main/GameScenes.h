#pragma once
// RegisterGameScenes: everything the game executable registers before it
// boots, in one place so the executable and the tests that boot the app the
// same way cannot drift apart. Every library's scenes and templates come
// first; the app frame's come last, so its placeholders fill only the scene
// names nothing else registered. Registrations last for the current world
// (see SceneRegistry): call it once the world exists.
void RegisterGameScenes();

// A game scene's placeholder carries the game's controller, as the real scene
// does, so the pause and leave paths find it (RegisterGameScenes calls this;
// a world that registers only the app frame's scenes may call it alone).
void AddGameToPlaceholders();

// The start-up sweep of every writer above the app frame: the stores' object
// files, the banner slots' pictures and file downloads (RegisterGameScenes
// calls this).
void AddStartupSweeps();
