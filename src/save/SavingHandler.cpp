/*
 * Copies the best score between the component's field and its preference key.
 */
#include "save/SavingHandler.h"

#include "engine/store/PreferenceStore.h"

void SavingHandler::LoadData() { bestScore = engine::PreferenceStore::Default().GetInt(kBestScoreKey, 0); }

void SavingHandler::SaveData() { engine::PreferenceStore::Default().SetInt(kBestScoreKey, bestScore); }
