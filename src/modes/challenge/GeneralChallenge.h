#pragma once
// GeneralChallenge: the kind of every ordinary challenge; it adds nothing.
#include "modes/challenge/BaseChallenge.h"

class GeneralChallenge : public BaseChallenge {};
