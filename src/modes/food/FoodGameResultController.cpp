/*
 * Answers the result scene's show call with the result panel alone.
 */
#include "modes/food/FoodGameResultController.h"

void FoodGameResultController::ShowGameResult() { ShowResultScreen(); }
