#pragma once
// GunContent: the shooting mode's gun templates "guns/gun-1", "guns/gun-2"
// and "guns/gun-3" (listed, in that order, by "guns/GunsConfig"). Each root
// carries its GunController (its gunID and the start values of a gun at the
// foot of the stage), the sight "Sight" (a crosshair sprite on the shooting
// line), the shot sound "Audio/gunShot" on an AudioSource, and as gunTrans
// its "Model": a world-space canvas whose "Aim" holds a body, barrel and
// grip drawn as UI rectangles in the gun's own colours and proportions, and
// the muzzle effect "Muzzle" at the barrel's tip. The gun panel copies the
// Model under its own canvas.
namespace GunContent {

// Registers the templates in the current world.
void Register();

}  // namespace GunContent
