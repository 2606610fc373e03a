/*
 * Opens and closes the warning panel, which still opens when no label is bound.
 */
#include "ui/SomethingWentWrong.h"

#include "engine/core/GameObject.h"

void SomethingWentWrong::ShowWarning(const std::string& text) {
  if (txtContent) txtContent->text = text;
  gameObject()->SetActive(true);
}

void SomethingWentWrong::Hide() { gameObject()->SetActive(false); }
