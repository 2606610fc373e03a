/*
 * Finds out at run time whether a filter also implements IIconFilter.
 */
#include "achievements/filters/BaseAchievementFilter.h"

#include "achievements/filters/IIconFilter.h"

bool BaseAchievementFilter::IsAvatarAchievementFilter() { return dynamic_cast<const IIconFilter*>(this) != nullptr; }
