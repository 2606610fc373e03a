#pragma once
// CharacterRole: the place a character takes on a stage, stored as an
// integer. A role read from outside data may carry a value beyond the three
// (it is passed on as it is; every place treats it as none of them).
enum class CharacterRole { Hero = 0, Opponent = 1, Companion = 2 };
