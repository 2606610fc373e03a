#pragma once
// GunContent: the shooting mode's gun templates "guns/gun-1", "guns/gun-2"
// and "guns/gun-3" (listed, in that order, by "guns/GunsConfig"). Each root
// carries a GunController with its gunID and, as gunTrans, its "Model": a
// body, barrel and grip drawn as UI rectangles in the gun's own colours and
// proportions.
namespace GunContent {

// Registers the templates in the current world.
void Register();

}  // namespace GunContent
