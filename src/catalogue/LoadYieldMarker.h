#pragma once
// LoadYieldMarker: the failure item of an object load. It carries nothing;
// receivers test only its type. A new one is made for every failure.
class LoadYieldMarker {};
