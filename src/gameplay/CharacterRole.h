#pragma once
// CharacterRole: the three character slots of a stage.
enum class CharacterRole { Hero = 0, Opponent = 1, Companion = 2 };
