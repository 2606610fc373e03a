/*
 * Turns the disabling of this component into a deactivation of its whole object.
 */
#include "ui/HideOnDisable.h"

#include "engine/core/GameObject.h"

void HideOnDisable::OnDisable() { gameObject()->SetActive(false); }
